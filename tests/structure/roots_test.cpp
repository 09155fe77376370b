/*
 * Checks the bytes that hold a saved part together: the linked parameter records, the table of
 * first objects, the preferences and the entities of an assembly. A TestPart is made for a format,
 * TVX calls may change it, and Save() yields a PartFile whose records are looked up by class and
 * zero-based place. Changes that should show in the file must therefore come before Save().
 * Version comparisons choose the layout that the expected Bytes describe.
 */
#include <array>
#include <cstdint>
#include <utility>

#include <gmock/gmock.h>

#include "support/test_part.h"

namespace Tessra {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// Each little-endian format is paired with a big-endian part of the same version and unit, so the
// big-endian formats need no turn of their own. Lengths alone are compared, because the byte order
// changes the contents.
TEST(EmptyPart, HasNoEmptyRecordAndTheSameLengthsInBothByteOrders) {
  for (const Format& format : FormatsInBothUnits()) {
    if (format.bigEndian) continue;
    const PartFile little = TestPart(format).Save();
    const PartFile big = TestPart({format.version, true, format.inch}).Save();
    SCOPED_TRACE(format.version);
    EXPECT_THAT(ClassesWithEmptyRecords(little), IsEmpty());
    for (size_t s = 0; s < little.segments.size(); ++s) {
      for (const Record& record : little.segments[s].records) {
        EXPECT_EQ(record.bytes.size(), big.segments[s].records.at(record.number).bytes.size())
            << record.className;
      }
    }
  }
}

// The classes that the links lead through, without "UGS::", until they end or return.
std::vector<std::string> Chain(const FileSegment& main, std::string_view firstClass) {
  std::vector<std::string> names;
  const uint32_t first = main.At(firstClass).number;
  // A link of 0xFFFFFFFF means that no record follows. The limit of 40 names ends the walk if the
  // links fall into a loop that does not include the first record.
  for (uint32_t at = first; at != 0xFFFFFFFF && names.size() < 40;) {
    const Record& record = main.records.at(at);
    names.push_back(record.className.substr(main.version < kNx5 ? 0 : 5));
    at = record.Link();
    // The comma operator appends the marker and then returns the list, so a ring yields each of
    // its names once, followed by "(closed)".
    if (at == first) return names.emplace_back("(closed)"), names;
  }
  return names;
}

// A ring has no start of its own, so the list begins at the class handed to Chain. NX 3 expects 16
// names before the marker, NX 5 expects 18 and NX 10 expects 17, all well below the limit in
// Chain.
TEST(ParameterChain, IsARingUpToNx10) {
  for (const Format& format : Formats(kNx3, kNx10)) {
    const int version = format.version;
    std::vector<std::string> expected = {"DISPLAY_root", "DWG_member_view_parameter",
                                         "DRAWINGS_root", "LAYER_parameter",
                                         "UGFONT_table_parameter"};
    if (version < kNx10) expected.push_back("CALCULATOR_parameter");
    expected.insert(expected.end(), {version == kNx3 ? "SOLID_parameter" : "Solid::Parameter",
                                     "ANNOT_retain_parameter", "ANNOT_root", "MDL_BND_parameter",
                                     version < kNx7 ? "DIM_parameter" : "Annot::DimensionParameter",
                                     "TOLCOM_parameter"});
    if (version >= kNx5) expected.push_back("ProdInt::InterfaceSet");
    expected.push_back("DWG_control_parameter");
    if (version >= kNx5) expected.push_back("PMI_root");
    expected.insert(expected.end(), {"MODELING", "TABNOT_root", "ACOM_parameter", "(closed)"});

    TestPart part(format);
    EXPECT_THAT(Chain(part.Save().Main(), "UGS::DISPLAY_root"), ElementsAreArray(expected));
  }
}

// Nothing follows the ninth name, so its link must be 0xFFFFFFFF; a link back to the first record
// would add "(closed)" and fail the match.
TEST(ParameterChain, EndsInTheLaterGenerations) {
  EXPECT_THAT(Chain(TestPart(kNx2412).Save().Main(), "UGS::DWG_member_view_parameter"),
              testing::ElementsAre("DWG_member_view_parameter", "ANNOT_retain_parameter",
                                   "MDL_BND_parameter", "ProdInt::InterfaceSet",
                                   "DWG_control_parameter", "MODELING", "Drafting::PartRoot",
                                   "Display::SectionList", "PMI_GLOBALSET"));
}

TEST(RmPart, NamesTheFirstObjectOfEachType) {
  for (const Format& format : Formats(kV15, kNx8)) {
    const int version = format.version;
    TestPart part(format);
    unsigned int tag = 0;
    ASSERT_EQ(TVX_CreateLine({{0, 0, 0}, {1, 0, 0}}, &tag), TVX_NO_ERROR);
    ASSERT_EQ(TVX_ObjSetCreateColor(TVX_TYPE_LINE, 0, 0, 9), TVX_NO_ERROR);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const Record& root = main.At("UGS::RM_part");

    // One 32-bit word for each type follows the first four bytes, so type 55 is read at offset
    // 224. A type without objects, like type 5 here, holds 0xFFFFFFFF.
    const auto word = [&](int type) { return root.Read(4 + 4 * type).U32(); };
    EXPECT_EQ(word(3), main.At(version < kNx5 ? "LINE" : "UGS::WireFrame::Line").number);
    EXPECT_EQ(word(5), 0xFFFFFFFF);
    EXPECT_EQ(word(55), main.At("UGS::MATRIX").number);

    // The items have 19 bytes; the third is that of the lines.
    const size_t items = 4 + 4 * (version == kNx7 ? 258 : 256) + 5;
    // A table of 256 words ends at offset 1028, and the count fills the four bytes before the
    // items, which begin at 1033. The 258 words of NX 7 move all this by eight bytes.
    const size_t count = root.Read(items - 4).U32();
    EXPECT_EQ(count, version < kNx5 ? 12u : version < kNx8 ? 14u : 15u);
    EXPECT_EQ(root.Read(items + 2 * 19 + 2).U32(), 9u);
    const ByVersion end = {{kV15, 2}, {kNx1, 10}, {kNx3, 12}, {kNx7, 6}, {kNx8, 14}};
    // The exact size rules out extra fields: V15 gives 1033 + 19 * 12 + 2 = 1263 bytes, NX 8 gives
    // 1033 + 19 * 15 + 14 = 1332.
    EXPECT_EQ(root.bytes.size(), items + 19 * count + end(version));
  }
}

TEST(Preferences, ReachTheirRecord) {
  for (const Format& format : Formats()) {
    TestPart part(format);
    EXPECT_EQ(TVX_SetDistanceTolerance(1e-6), TVX_INVALID_DATA);
    ASSERT_EQ(TVX_SetDistanceTolerance(0.01), TVX_NO_ERROR);
    ASSERT_EQ(TVX_SetAngleTolerance(2), TVX_NO_ERROR);
    ASSERT_EQ(TVX_SetDefaultDensity(7.8, TVX_GRAMS_PER_CUBIC_CENTIMETER), TVX_NO_ERROR);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const Record& record = format.version < kNx3    ? main.At("ES_base_parameter", 5)
                           : format.version == kNx3 ? main.At("SOLID_parameter")
                                                    : main.At("UGS::Solid::Parameter");
    // The three values must lie side by side in this order, with the density first before NX 10
    // and last from then on.
    EXPECT_TRUE(RecordContains(record, format.version < kNx10 ? Bytes(main).F64(7.8, 0.01, 2)
                                                              : Bytes(main).F64(0.01, 2, 7.8)));
  }
}

TEST(Preferences, OfAnnotationsToRetainHoldTheirFourIntegers) {
  // The integers, each row from its generation on; V15 writes them, and the
  // descriptor after them, least significant byte first in either byte order.
  const std::pair<int, std::array<uint32_t, 4>> integers[] = {
      {kV15, {1, 10, 0, 0}}, {kNx1, {1, 10, 2, 0}}, {kNx3, {1, 125, 2, 0}}};
  for (const Format& format : Formats()) {
    const int version = format.version;
    const PartFile file = TestPart(format).Save();
    const FileSegment& main = file.Main();
    const Record& record =
        version < kNx3 ? main.At("ES_base_parameter", 6) : main.At("UGS::ANNOT_retain_parameter");
    Bytes expected(main);
    expected.U16(1, 1).Object(version < kNx12 ? "UGS::ANNOT_root" : "UGS::MDL_BND_parameter");
    if (version >= kNx3) expected.OptPointer();
    expected.Class("UGS::RM_int_record_area").NoClass().U32(65600).U8(1).U32(4);
    std::array<uint32_t, 4> values{};
    for (const auto& [from, row] : integers) {
      // A later row replaces an earlier one, so the rows must stay in ascending order: NX 12
      // passes all three and keeps {1, 125, 2, 0}.
      if (from <= version) values = row;
    }
    // For V15 this segment takes the place of main, so that the tail ignores the byte order of the
    // part. It relies on a default FileSegment being little-endian.
    FileSegment littleEndian;
    littleEndian.version = version;
    Bytes tail(version == kV15 ? littleEndian : main);
    tail.U32(values[0], values[1], values[2], values[3]).Descriptor(53, 40, 3);
    SCOPED_TRACE(testing::Message() << version << (format.bigEndian ? " big" : ""));
    EXPECT_TRUE(RecordStartsWith(record, expected));
    EXPECT_TRUE(RecordEndsWith(record, tail));
    // The start and the end are matched separately; requiring their lengths to add up to the
    // record's size leaves no unchecked bytes between them.
    EXPECT_EQ(record.bytes.size(), expected.bytes().size() + tail.bytes().size());
  }
}

TEST(Preferences, GridOptionsReachTheModelingGrid) {
  TestPart part(kNx10);
  EXPECT_EQ(TVX_GridSetOptions(1, 3, 1), TVX_INVALID_DATA);
  ASSERT_EQ(TVX_GridSetOptions(1, 1, 1), TVX_NO_ERROR);
  const PartFile file = part.Save();
  EXPECT_TRUE(RecordEndsWith(file.Main().At("UGS::SKELETON_grid_modeling"),
                             Bytes(file.Main()).U8(1, 1, 0, 0, 1, 0, 0)));
}

TEST(RmEntity, AV15AssemblyHasItsPartsListAndSetsBeforeAnyCategory) {
  TestPart child(kV15, "child.prt");
  TestPart parent(kV15);
  TVX_LayerCategoryInfo category = {"mine"};
  unsigned int tag = 0;
  double origin[3] = {}, axes[6] = {1, 0, 0, 0, 1, 0};
  ASSERT_EQ(TVX_LayerCreateCategory(category, &tag), TVX_NO_ERROR);
  ASSERT_EQ(parent->AddPartToAssembly(child.path(), nullptr, "C", origin, axes, 1, tag, false),
            TVX_NO_ERROR);
  const PartFile file = parent.Save();
  const FileSegment& main = file.Main();
  // Record numbers of the main segment run below its record count, so this is the first number
  // outside it. The sets below refer to this number and the one after it.
  const size_t firstReference = main.records.size();

  EXPECT_TRUE(RecordEndsWith(main.At("RM_entity", 3), Bytes(main)
                                                          .U32(0x080D63E7)
                                                          .Class("RPMEMB")
                                                          .F64(-1)
                                                          .U8(0)
                                                          .U32(firstReference, 1, 0)
                                                          .Descriptor(48, 1, 3)));
  Bytes current(main);
  current.Text(3, "CurrentComponents").U32(1, 0x1C026803).U8(1).U32(2);
  current.Class("CSMEM").U32(firstReference + 1, 1).Class("CSMEM").U32(firstReference, 0);
  EXPECT_TRUE(RecordEndsWith(main.At("RM_entity", 7), current.Descriptor(204, 0, 3)));
  Bytes all(main);
  all.Text(3, "AllComponents").U32(1, 0x1C026803).Class("CSMEM").U32(firstReference + 1, 1);
  EXPECT_TRUE(RecordEndsWith(main.At("RM_entity", 4), all.Descriptor(204, 0, 3)));
  Bytes loaded(main);
  loaded.Class("RM_one_complex_record_area").NoClass().U32(0x00070166).Class("NAMREC");
  loaded.Text(3, "LoadedChangedComponents").U32(1);
  EXPECT_TRUE(RecordEndsWith(main.At("RM_entity", 5), loaded.Descriptor(204, 0, 3)));
  // The category was created before the component was added, yet its entity comes after those of
  // the parts list and the sets. Its name is stored in capitals.
  EXPECT_TRUE(RecordContains(main.At("RM_entity", 8), Bytes(main).Text(3, "MINE")));
  // This is the word for type 204 in the table of first objects, at offset 820. Entities 4, 5 and
  // 7 all end in a descriptor of 204, and the lowest of them is named.
  EXPECT_EQ(main.At("RM_part").Read(4 + 4 * 204).U32(), main.At("RM_entity", 4).number);
}

}  // namespace
}  // namespace Tessra
