/*
 * Checks how measures and units are saved in a part, how attribute and property values are
 * converted to base units, and the conversion tables themselves. The tests that save a part fill
 * it through the public interface and compare its decoded records with bytes built by hand.
 * Measures and Units choose the class names for a version, so one test body can run through
 * several generations. Up to NX 10 the library is written whole and its records are found by fixed
 * positions, while from NX 12 it holds what the part uses, in the order of first use. The
 * PartUnitFactors tests read the tables directly and need no part.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "../materials/material_test_support.h"
#include "../structure/display_helpers.h"
#include "units/conversion_tables.h"

namespace Tessra {
namespace {

// The root and table names apply from NX 10, the two below them from NX 12. Older names are
// spelled out where they are needed.
constexpr const char* kRoot = "UGS::Part::Unit::Root";
constexpr const char* kTable = "UGS::Part::Unit::MeasuresTable";
constexpr const char* kProxies = "UGS::Part::Unit::ProxySystemMeasure";
constexpr const char* kSystemTypes = "UGS::Part::Unit::SystemType";

// The middle name belongs to kNx10 alone; other versions below kNx12 get the oldest one. Units
// splits the versions in the same way, so the two always name classes of the same generation.
const char* Measures(int version) {
  if (version >= kNx12) return kProxies;
  return version == kNx10 ? "UGS::Part::Unit::Measure" : "UGS::UNIT_measure";
}

const char* Units(int version) {
  if (version >= kNx12) return kSystemTypes;
  return version == kNx10 ? "UGS::Part::Unit::Type" : "UGS::UNIT_type";
}

// Two materials ask for the library twice, so a second copy of it would show in the exact record
// counts of the tests. The second one is orthotropic, so both kinds take part.
PartFile WithTwoMaterials(const Format& format) {
  TestPart part(format);
  AddMaterial();
  AddMaterial(TVX_ORTHOTROPIC);
  return part.Save();
}

// The record of a measure's nth unit, from 1, before NX 10.
const Record& UnitOf(const FileSegment& main, size_t measure, size_t n) {
  // After the name come one byte, a 32-bit count and the references, 4 bytes each. The nth
  // reference starts at 1 + 4 + 4 * (n - 1) = 1 + 4 * n, so n = 3 skips 13 bytes. The number read
  // there is the key of the unit's record. NX 10 writes no name, which is why this works for older
  // versions only.
  Cursor cursor = main.At(Measures(main.version), measure).Read();
  ReadText(cursor);
  return main.records.at(cursor.Skip(1 + 4 * n).U32());
}

// The counts are totals for the whole file: 29 measures with 112 units in NX 3, up to 88 with 539
// in NX 10. They are asserted first, because the later steps index the measures by number.
TEST(UnitLibrary, IsMadeWholeAndOnceUpToNx10) {
  const struct {
    int version;
    uint32_t measures, units;
  } cases[] = {{kNx1, 0, 0},    {kNx3, 29, 112}, {kNx5, 65, 278},
               {kNx7, 67, 344}, {kNx8, 76, 440}, {kNx10, 88, 539}};
  for (const auto& [version, measures, units] : cases) {
    SCOPED_TRACE(version);
    const PartFile file = WithTwoMaterials({version});
    const FileSegment& main = file.Main();
    ASSERT_EQ(main.All(Measures(version)).size(), measures);
    ASSERT_EQ(main.All(Units(version)).size(), units);
    // NX 1 writes no library, so there is no root or table to look at.
    if (version == kNx1) continue;

    const char* root = version < kNx10 ? "UGS::UNIT_root" : kRoot;
    const char* table = version < kNx10 ? "UGS::UNIT_measures_table" : kTable;
    // The four classes are declared in a fixed run: root, table, measures, units.
    EXPECT_EQ(main.ClassIndex(table), main.ClassIndex(root) + 1);
    EXPECT_EQ(main.ClassIndex(Measures(version)), main.ClassIndex(root) + 2);
    EXPECT_EQ(main.ClassIndex(Units(version)), main.ClassIndex(root) + 3);

    Bytes expected = Bytes(main).U16(1, 1).Object("UGS::TABNOT_root").NoClass();
    // The same four numbers in both cases, but 53 moves from the last place to the first in NX 8.
    version < kNx8 ? expected.U16(48, 3, 0, 53) : expected.U16(53, 48, 3, 0);
    EXPECT_TRUE(RecordIs(main.At(root), expected.Object(table)));
    // The table holds a byte, the number of measures and a reference to each one in order, so a
    // missing or swapped measure fails here.
    Bytes list = Bytes(main).U8(1).U32(measures);
    for (size_t i = 0; i < measures; ++i) list.Object(Measures(version), i);
    EXPECT_TRUE(RecordIs(main.At(table), list));
  }
}

// Follows one measure, area, and its third unit, the square inch, through the layouts from NX 3 to
// NX 10 in both byte orders.
TEST(UnitLibrary, WritesTheMeasuresAndUnitsOfEachGeneration) {
  for (const Format& format : Formats(kNx3, kNx10)) {
    const int version = format.version;
    SCOPED_TRACE(version);
    const PartFile file = WithTwoMaterials(format);
    const FileSegment& main = file.Main();
    // The form in which names are written, 1 in NX 3 and 3 later. Unit names are written a second
    // time in form 4 whatever the version.
    const uint8_t form = version == kNx3 ? 1 : 3;

    // Area follows the 4 or 10 units of length.
    const uint32_t first = version == kNx3 ? 4 : 10, count = version == kNx3 ? 4 : 5;
    Bytes area(main);
    // NX 10 leaves out the name of the measure, so its record starts with the list of units.
    if (version < kNx10) area.Text(form, "Area");
    area.U8(1).U32(count);
    for (uint32_t i = 0; i < count; ++i) area.Object(Units(version), first + i);
    // Before NX 8 six exponents come first and the measure's number last: length to the power 2,
    // then measure 1. From NX 8 the number comes before them, behind a -1.
    version < kNx8 ? area.U32(0, 2, 0, 0, 0, 0, 1) : area.U32(-1, 1);
    // NX 8 still writes the exponents after the number; NX 10 ends the record without them.
    if (version == kNx8) area.U32(0, 2, 0, 0, 0, 0);
    EXPECT_TRUE(RecordIs(main.At(Measures(version), 1), area));

    Bytes unit(main);
    if (version < kNx7) {
      // A square inch is 25.4 * 25.4 = 645.16 square millimetres, and the 0 behind it is the
      // offset.
      unit.F64(645.16, 0, 1, 0);
      for (const char* name : {"inches squared", "SquareInch", "in^2"}) {
        unit.Text(form, name).Text(4, name);
      }
      unit.U32(1).U8(0);
    } else {
      if (version == kNx10) unit.Object(kRoot);
      // From NX 7 the record has neither factor nor names. It identifies the unit by measure 1 and
      // unit number 3, counted from 1, and NX 10 puts a reference to the root in front.
      unit.U16(-1).U32(1).U16(3).U8(0);
    }
    EXPECT_TRUE(RecordIs(main.At(Units(version), first + 2), unit));
  }
}

TEST(UnitLibrary, KeepsTheOdditiesOfEachGeneration) {
  // Held by value, since the PartFile that each segment comes from is a temporary that ends with
  // this statement.
  const FileSegment nx3 = WithTwoMaterials({kNx3}).Main(), nx5 = WithTwoMaterials({kNx5}).Main();
  const FileSegment nx7 = WithTwoMaterials({kNx7}).Main(), nx8 = WithTwoMaterials({kNx8}).Main();
  const auto measure = [](const FileSegment& main, size_t i) {
    return main.At(Measures(main.version), i);
  };
  EXPECT_TRUE(RecordEndsWith(measure(nx3, 5), Bytes(nx3).U32(1, -1, -3, 0, 0, 0, 5)));
  EXPECT_TRUE(RecordEndsWith(measure(nx3, 6), Bytes(nx3).U32(0, 1, 0, 0, 0, 0, 6)));
  // Measure 18 is temperature. Its exponent is in the fourth place in NX 3, in the fifth in NX 5,
  // and in the fourth again in NX 8, where the measure's number stands in front.
  EXPECT_TRUE(RecordEndsWith(measure(nx3, 18), Bytes(nx3).U32(0, 0, 0, 1, 0, 0, 18)));
  EXPECT_TRUE(RecordEndsWith(measure(nx5, 18), Bytes(nx5).U32(0, 0, 0, 0, 1, 0, 18)));
  EXPECT_TRUE(RecordEndsWith(measure(nx7, 55), Bytes(nx7).U32(1, 2, -2, -1, 0, 0, 55)));
  EXPECT_TRUE(RecordEndsWith(measure(nx7, 51), Bytes(nx7).U32(0, 0, -1, 0, 1, 0, 51)));
  EXPECT_TRUE(RecordEndsWith(measure(nx8, 18), Bytes(nx8).U32(18, 0, 0, 0, 1, 0, 0)));
  // NX 5 writes this name without its l and NX 7 with it. Both spellings are expected exactly, so
  // correcting the older one would fail here.
  EXPECT_TRUE(RecordStartsWith(measure(nx5, 56), Bytes(nx5).Text(3, "Votage per Temperature")));
  EXPECT_TRUE(RecordStartsWith(measure(nx7, 56), Bytes(nx7).Text(3, "Voltage per Temperature")));

  EXPECT_TRUE(RecordContains(UnitOf(nx3, 3, 3), Bytes(nx3).Text(1, "slugs")));
  EXPECT_TRUE(RecordContains(UnitOf(nx3, 4, 5), Bytes(nx3).Text(1, "lbm/in^3")));
  // NX 5 stores the Fahrenheit factors rounded to six digits: 212 * 0.555556 - 17.7778 gives 100
  // but for the rounding.
  EXPECT_TRUE(RecordStartsWith(UnitOf(nx5, 18, 2), Bytes(nx5).F64(0.555556, -17.7778, 1, 0)));
  // The eighth unit in the list of measure 49 carries the number 9, so a place in the list and a
  // unit number are not interchangeable. The property cases below rely on this too.
  EXPECT_TRUE(RecordIs(UnitOf(nx8, 49, 8), Bytes(nx8).U16(-1).U32(49).U16(9).U8(0)));
}

// Rows of the later measures, whose exponents NX 5 and NX 7 write with the charge before the
// temperature.
TEST(UnitLibrary, WritesTheNamesAndExponentsOfLaterMeasures) {
  for (const int version : {kNx5, kNx7, kNx8}) {
    SCOPED_TRACE(version);
    const FileSegment main = WithTwoMaterials({version}).Main();
    const Record& conductance = main.At(Measures(version), 54);
    EXPECT_TRUE(RecordStartsWith(conductance, Bytes(main).Text(3, "Electrical Conductance")));
    // Mass -1, length -2, time 1 and charge 2 in both layouts. NX 8 puts the number 54 first and a
    // 0 for the temperature ahead of the charge.
    EXPECT_TRUE(RecordEndsWith(conductance, version == kNx8
                                                ? Bytes(main).U32(54, -1, -2, 1, 0, 2, 0)
                                                : Bytes(main).U32(-1, -2, 1, 2, 0, 0, 54)));
  }
  const FileSegment nx8 = WithTwoMaterials({kNx8}).Main();
  // Measures count from 0, so 75 is the last of the 76 that NX 8 has.
  const Record& capacitance = nx8.At(Measures(kNx8), 75);
  EXPECT_TRUE(RecordStartsWith(capacitance, Bytes(nx8).Text(3, "Thermal Capacitance")));
  EXPECT_TRUE(RecordEndsWith(capacitance, Bytes(nx8).U32(75, 1, 2, -2, -1, 0, 0)));
}

// The first three attributes create units 3 and 1 of measure 18 and unit 4 of measure 0, and the
// fourth reuses the first unit. The last four must add nothing: measure 88 is past the last one,
// -5 is negative, units start at 1, and 65536 does not fit the 16 bits in which a unit number is
// stored.
TEST(UnitLibrary, GrowsOneUnitAtATimeFromNx12) {
  for (const Format& format : Formats(kNx12)) {
    TestPart part(format);
    const unsigned int line = NewLine();
    for (const auto& [measure, unit] :
         {std::pair{18, 3}, {0, 4}, {18, 1}, {18, 3}, {88, 1}, {-5, 1}, {1, 0}, {1, 65536}}) {
      AddRealAttribute(line, 1, measure, unit);
    }
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();

    ASSERT_EQ(main.All(kSystemTypes).size(), 3u);
    EXPECT_TRUE(RecordIs(main.At(kTable),
                         Bytes(main).U8(1).U32(2).Object(kProxies, 0).Object(kProxies, 1)));
    // The proxy of measure 18 lists its units in the order of their first use. Unit 4 of measure 0
    // was made between them, so they are system types 0 and 2.
    Bytes proxy = Bytes(main).NoObject().Object(kRoot).U8(1).U32(2);
    proxy.Object(kSystemTypes, 0).Object(kSystemTypes, 2).U32(-1, 18);
    EXPECT_TRUE(RecordIs(main.At(kProxies, 0), proxy));
    EXPECT_TRUE(RecordIs(main.At(kSystemTypes, 1), Bytes(main).Object(kProxies, 1).U16(4)));
    EXPECT_EQ(main.ClassIndex(kSystemTypes), main.ClassIndex(kTable) + 2);
    // The classes of NX 10 live on as the parents of the newer ones.
    EXPECT_EQ(main.ParentOf(kProxies), "UGS::Part::Unit::Measure");
    EXPECT_EQ(main.ParentOf(kSystemTypes), "UGS::Part::Unit::Type");
  }
}

TEST(AttributeUnit, ConvertsTheValueAndLinksTheUnit) {
  for (const Format& format : FormatsInBothUnits(kNx8)) {
    // Made before the other part, because the part created last is the work part, and that is
    // where NewLine has to put its line.
    TestPart child(format, "child.prt");
    TestPart part(format);
    const unsigned int line = NewLine();
    AddRealAttribute(line, 2, TVX_MEASURE_LENGTH, TVX_LENGTH_FT);
    // Unit 0 means no unit: the 5 is stored unchanged and links to nothing, as checked below.
    AddRealAttribute(line, 5, TVX_MEASURE_LENGTH, 0);
    AddRealAttribute(Add(part, child), 3, TVX_MEASURE_LENGTH, TVX_LENGTH_FT);
    const PartFile file = part.Save();
    const FileSegment &main = file.Main(), &occ = file.Occ();

    // One foot in the base unit of the part, so 2 feet are saved as 24 inches or 609.6
    // millimetres.
    const double foot = format.inch ? 12 : 304.8;
    // Up to NX 10 the whole library is there and feet are the fourth unit of length, the first
    // measure. From NX 12 feet are the one unit in use, so they come first.
    const Record& feet = main.At(Units(format.version), format.version < kNx12 ? 3 : 0);
    EXPECT_TRUE(RecordContains(LineAt(file), Bytes(main).F64(2 * foot).U32(feet.number)));
    EXPECT_TRUE(RecordContains(LineAt(file), Bytes(main).F64(5).NoObject()));

    const Record& occurrence = occ.Last(kOccurrences);
    const Bytes value = Bytes(occ).Text(4, "size").F64(3 * foot);
    // Must hold before the next step, which computes a position from the place where the value was
    // found.
    ASSERT_TRUE(RecordContains(occurrence, value));
    // The reference lies directly behind the value. ReadLast counts from the end of the record, so
    // the distance from there to the end is what it needs.
    const auto end = Search(occurrence.bytes, value.bytes()) + value.bytes().size();
    const uint32_t reference = occurrence.ReadLast(occurrence.bytes.end() - end).U32();
    // The occurrence is in another segment than the unit, so its reference has to be resolved into
    // the main segment before the record numbers can be compared.
    EXPECT_EQ(RecordBehind(occ, reference, main).number, feet.number);
  }
}

TEST(AttributeUnit, OfAMeasureThatTheGenerationLacksMakesNoLibrary) {
  // Measures count from 0, so 76 and 88 are the first numbers past the 76 measures of NX 8 and the
  // 88 of NX 10. In NX 7 even measure 0 on an attribute brings no library.
  for (const auto& [version, measure] : {std::pair{kNx7, 0}, {kNx8, 76}, {kNx10, 88}}) {
    TestPart part(version);
    AddRealAttribute(NewLine(), 2, measure, 1);
    EXPECT_EQ(part.Save().Main().FindClass(Units(version)), nullptr);
  }
}

TEST(PropertyUnit, KeepsTheGivenValueAsTextAndConvertsItsNumber) {
  constexpr bool kMm = false, kInch = true;
  // Unit numbers start at 1, which leaves 0 free to mark a case without a linked unit.
  constexpr int kNoUnit = 0;
  const struct {
    int version;
    bool inch;
    int kind;
    double value;
    int measure, unit;
    // The text keeps the value as given: 200000 stays "200000" though its number becomes 2e8. The
    // NX 8 cases whose unit is lacking differ, as their text is the converted value, "2000" for 2.
    const char* text;
    // The value in the base unit of the part: 100 degrees Celsius become 100 * 1.8 + 32 = 212 in
    // an inch part, and 300 kelvin become 26.85 in a millimetre part.
    double number;
    // Can differ from the unit given: in NX 8, unit 8 of measure 49 is saved as unit 9.
    int storedUnit;
  } cases[] = {
      {kNx8, kMm, TVX_ISOTROPIC, 200000, 14, 2, "200000", 2e8, 2},
      {kNx2412, kMm, TVX_ISOTROPIC, 200000, 14, 2, "200000", 2e8, 2},
      {kNx8, kInch, TVX_ISOTROPIC, 100, 18, 1, "100", 212, 1},
      {kNx8, kMm, TVX_ISOTROPIC, 300, 18, 3, "300", 300 - 273.15, 3},
      // Tonnes under their second index, and pounds per foot under both of theirs.
      {kNx10, kInch, TVX_ISOTROPIC, 1, 3, 9, "1", 5.7101471547327, 9},
      {kNx8, kMm, TVX_ISOTROPIC, 1, 49, 8, "1", 0.00148816394357, 9},
      {kNx10, kMm, TVX_ISOTROPIC, 1, 49, 9, "1", 0.00148816394357, 9},
      // Other base units in the property tables of NX 7 and NX 8, and only there.
      {kNx8, kInch, TVX_ISOTROPIC, 1, 21, 3, "1", 1.337470012e-5, 3},
      {kNx7, kMm, TVX_ISOTROPIC, 1, 53, 2, "1", 1, 2},
      {kNx7, kInch, TVX_ORTHOTROPIC, 1, 21, 3, "1", 0.12489385727762, 3},
      {kNx10, kInch, TVX_ISOTROPIC, 1, 21, 3, "1", 0.12489385727762, 3},
      // The twelfth unit, the last that either table converts.
      {kNx10, kMm, TVX_ISOTROPIC, 1, 12, 12, "1", 3.3863881578934, 12},
      {kNx10, kInch, TVX_ISOTROPIC, 1, 20, 12, "1", 3.1723039748515, 12},
      // Units that the library lacks.
      {kNx8, kMm, TVX_ISOTROPIC, 2, 3, 9, "2000", 2000, 1},
      {kNx8, kMm, TVX_ISOTROPIC, 2, 76, 2, "2000", 2000, kNoUnit},
      {kNx10, kMm, TVX_ISOTROPIC, 2, 0, 13, "2", 2, kNoUnit},
      {kNx12, kMm, TVX_ISOTROPIC, 2, 88, 1, "2", 2, kNoUnit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.measure << ", " << c.unit);
    TestPart part(Format{c.version, false, c.inch});
    ASSERT_EQ(AddReal(AddMaterial(c.kind), "YoungsModulus", c.value, c.measure, c.unit),
              TVX_NO_ERROR);
    const PartFile file = part.Save();

    const Record& expression = file.Ess().At("UGS::EXP_expression");
    EXPECT_TRUE(RecordContains(expression, Bytes(file.Ess()).Text(4, c.text)));
    // Before kNx2212 the number and the reference fill the last 12 bytes, 8 and 4. From then on 16
    // more bytes lie between them, hence 28. The reference is last in both layouts.
    EXPECT_EQ(expression.ReadLast(c.version < kNx2212 ? 12 : 28).F64(), c.number);
    const uint32_t reference = expression.ReadLast(4).U32();
    if (c.storedUnit == kNoUnit) {
      EXPECT_EQ(reference, kNone);
      continue;
    }
    const Record& unit = RecordBehind(file.Ess(), reference, file.Main());
    Bytes expected(file.Main());
    // From NX 12 the unit refers to its proxy, which holds the measure's number, instead of
    // holding that number itself.
    c.version < kNx12 ? expected.U32(c.measure).U16(c.storedUnit).U8(0)
                      : expected.Object(kProxies).U16(c.storedUnit);
    EXPECT_TRUE(RecordEndsWith(unit, expected));
  }
}

// Both tables take a unit to the base unit of its measure, so a factor of the millimetre table
// over its partner in the inch table is the same for every unit of the measure: the inch base unit
// in millimetre base units. Where lengths, times and angles alone make up the units, that is a
// power of 25.4, the zeroth where there is no length. Some factors are rounded to six digits.
TEST(PartUnitFactors, KeepTheRatioOfTheBaseUnitsInEveryUnitOfAMeasure) {
  // The power of 25.4 expected for a measure: 1 for length (0), 2 for area (1), 3 for volume (2).
  // Measures that are not listed get their ratio from their own factors.
  const std::map<int, int> lengthPowers = {
      {0, 1},  {1, 2},   {2, 3},   {6, 0},  {7, 0},   {8, 1},  {9, 1},  {24, 0},  {25, 0},
      {36, 3}, {38, 0},  {39, -1}, {40, 4}, {46, 2},  {47, 2}, {57, 2}, {66, -3}, {67, 6},
      {73, 0}, {78, -2}, {80, 1},  {81, 0}, {82, -1}, {86, 0}, {87, 0}};
  const std::pair<ConversionTable, ConversionTable> tables[] = {
      {PartUnitConversionTable(false), PartUnitConversionTable(true)},
      {PartUnitConversionTable27To31(false), PartUnitConversionTable27To31(true)}};
  for (const auto& [millimetres, inches] : tables) {
    for (const ConversionRow& row : millimetres) {
      const auto partner = std::ranges::find(inches, row.measure, &ConversionRow::measure);
      // The two tables for NX 7 and NX 8 differ in length, so a row can lack a partner. Rows found
      // in the inch table alone are not compared here.
      if (partner == inches.end()) continue;
      std::optional<double> ratio;
      if (lengthPowers.contains(row.measure)) ratio = std::pow(25.4, lengthPowers.at(row.measure));
      for (size_t unit = 0; unit < row.factors.size(); ++unit) {
        // No factor leaves the value as it is.
        const double given = row.factors[unit] == 0 ? 1 : row.factors[unit];
        const double other = partner->factors[unit] == 0 ? 1 : partner->factors[unit];
        if (given == 1 && other == 1) continue;  // a unit that neither table converts
        // The first converted unit sets the ratio for an unlisted measure, so it agrees with
        // itself and the units after it are the real check.
        if (!ratio) ratio = given / other;
        // For feet, 304.8 / 12 = 25.4, which divided by the expected 25.4 gives 1.
        EXPECT_NEAR(given / other / *ratio, 1, 1e-5)
            << "measure " << row.measure << ", unit " << unit + 1;
      }
    }
  }
}

// Where the ratios above would let a digit or a base unit go astray: the base unit of every
// measure, and whole rows of lengths, pressures and temperatures and of the table that NX 7 and
// NX 8 use instead. A unit without a factor keeps its value: a factor of 1 here.
TEST(PartUnitFactors, AreThoseOfTheTablesInTheRowsThatRatiosCannotCheck) {
  constexpr bool kMm = false, kInch = true;
  // The base units, ten measures a line.
  // clang-format off
  const std::array<int, 88> millimetreBases = {
      2, 2, 2, 1, 2, 1, 1, 2, 2, 2,
      1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
      1, 1, 1, 1, 3, 3, 1, 1, 1, 1,
      2, 1, 1, 1, 1, 1, 2, 1, 1, 2,
      3, 3, 3, 3, 4, 2, 2, 2, 2, 2,
      2, 1, 2, 10, 2, 3, 5, 5, 1, 1,
      1, 1, 1, 1, 1, 1, 3, 3, 1, 2,
      2, 2, 1, 1, 1, 1, 3, 8, 3, 1,
      2, 3, 1, 1, 1, 2, 1, 1};
  // Unit numbers from 1, at the index of their measure: length has unit 2 as its base in
  // millimetre parts and unit 3 in inch parts.
  const std::array<int, 88> inchBases = {
      3, 3, 3, 5, 5, 4, 1, 2, 3, 3,
      3, 4, 4, 4, 4, 2, 4, 4, 2, 11,
      11, 11, 2, 7, 3, 3, 1, 4, 4, 3,
      4, 7, 7, 10, 7, 4, 4, 2, 1, 3,
      1, 2, 2, 2, 1, 3, 3, 3, 3, 5,
      5, 1, 3, 11, 3, 4, 6, 3, 6, 6,
      2, 2, 2, 3, 4, 3, 5, 1, 4, 5,
      5, 5, 8, 1, 8, 5, 5, 10, 5, 4,
      3, 3, 2, 2, 4, 5, 1, 1};
  // clang-format on
  for (const bool inch : {kMm, kInch}) {
    const ConversionTable table = PartUnitConversionTable(inch);
    const std::array<int, 88>& bases = inch ? inchBases : millimetreBases;
    ASSERT_EQ(table.size(), bases.size());
    for (size_t i = 0; i < bases.size(); ++i) {
      // A row's place in the table equals its measure number.
      EXPECT_EQ(table[i].measure, static_cast<int>(i));
      EXPECT_EQ(table[i].baseUnit, bases[i]) << "measure " << i << (inch ? " in inches" : "");
    }
  }

  struct Row {
    bool inch;
    bool nx7;  // of the table for NX 7 and NX 8
    int measure, base;
    // A value converts as value * factor + offset, so 212 Fahrenheit give 212 * 0.5556 - 17.7778 =
    // 100 Celsius. Rows that list no offsets expect zeros.
    std::array<double, 12> factors, offsets{};
  };
  // clang-format off
  const Row rows[] = {
      {kMm, false, 0, 2, {1000.0, 1, 25.4, 304.8, 10.0, 1e6, 1609344.0, 0.001, 1e-6, 1e-7, 1, 1}},
      {kInch, false, 0, 3, {39.370078740157, 0.03937007874016, 1, 12.0, 0.39370078740157,
                            39370.078740157, 63360.0, 3.937007874e-5, 3.937008e-8, 3.93701e-9, 1, 1}},
      {kMm, false, 12, 1, {1, 1000.0, 0.001, 6.8947572931684, 0.04788025898034, 100.0, 101.325, 10.0,
                           0.00980665, 0.133322368421, 0.24908891, 3.3863881578934}},
      {kInch, false, 12, 4, {0.14503773773021, 145.03773773021, 0.00014503773773, 1,
                             0.00694444444444, 14.503773773021, 14.695948775513, 1.4503773773021,
                             0.00142233433071, 0.01933677470462, 0.03612729200008,
                             0.49115407749723}},
      {kMm, false, 18, 1, {1, 0.55555555555556, 1, 0.55555555555556, 1, 1, 1, 1, 1, 1, 1, 1},
                          {0, -17.777777777778, -273.15, -273.15}},
      {kInch, false, 18, 2, {1.8, 1, 1.8, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {32.0, 0, -459.67, -459.67}},
      {kMm, true, 53, 2, {1000.0, 1, 25.4, 304.8, 1e9, 1e6, 10.0, 304800.0, 3.048e8, 1e-6,
                          2.8698146573015, 1}},
      {kInch, true, 21, 4, {1.33747e-8, 0.01337470012167, 1.337470012e-5, 1, 2.314812849e-5,
                            1.337470012e-5, 0.00027777754186, 1.337470012e-5, 0.00133747001217,
                            0.08333333329735, 0.00010708869637, 1.33747527e-5}},
      {kInch, true, 23, 4, {2.3901e-10, 0.00023900573614, 0.23900573613767, 1, 0.00259007758843,
                            0.00010716062094, 2.7755449e-7, 2.3885e-10, 1, 1, 1, 1}},
      {kInch, true, 53, 3, {39.370078740157, 0.03937007874016, 1, 12.0, 39370078.740157,
                            39370.078740157, 0.39370078740157, 12000.0, 1.2e7, 3.937008e-8,
                            0.11298482902762, 1}},
      {kInch, true, 58, 4, {4.2992e-10, 0.00042992261393, 0.42992261392949, 1, 1.8, 2.7736887e-7,
                            0.00259007918096, 0.00010708895529, 1, 1, 1, 1}}};
  // clang-format on
  EXPECT_EQ(PartUnitConversionTable27To31(kMm).size(), 1u);
  // With these sizes, the rows above marked for NX 7 cover both of the smaller tables completely.
  EXPECT_EQ(PartUnitConversionTable27To31(kInch).size(), 4u);
  for (const Row& expected : rows) {
    SCOPED_TRACE(testing::Message()
                 << "measure " << expected.measure << (expected.inch ? " in inches" : "")
                 << (expected.nx7 ? " in NX 7" : ""));
    const ConversionTable table = expected.nx7 ? PartUnitConversionTable27To31(expected.inch)
                                               : PartUnitConversionTable(expected.inch);
    const auto row = std::ranges::find(table, expected.measure, &ConversionRow::measure);
    ASSERT_NE(row, table.end());
    EXPECT_EQ(row->baseUnit, expected.base);
    for (size_t unit = 0; unit < expected.factors.size(); ++unit) {
      // Compared exactly, unlike the ratios above, so a changed digit in a factor fails.
      EXPECT_EQ(row->factors[unit] == 0 ? 1 : row->factors[unit], expected.factors[unit])
          << "unit " << unit + 1;
      EXPECT_EQ(row->offsets[unit], expected.offsets[unit]) << "unit " << unit + 1;
    }
  }
}

// NX 8 has no unit 9 for mass, so the 2 is saved as 2000 with a link to unit 1, the base unit.
// This checks the same rule as the property case above, but in the saved table instead of an
// expression.
TEST(PropertyUnit, ThatNx8LacksGivesWayToTheBaseUnitInAScalarToo) {
  TestPart part(kNx8);
  ASSERT_EQ(AddReal(AddMaterial(), "RefTemp", 2, TVX_MEASURE_MASS, 9), TVX_NO_ERROR);
  const FileSegment main = part.Save().Main();
  EXPECT_TRUE(RecordContains(SavedTable(main).records.at("RefTemp"),
                             Bytes(main).F64(2000).U32(UnitOf(main, 3, 1).number)));
}

}  // namespace
}  // namespace Tessra
