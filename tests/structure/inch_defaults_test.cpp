// The defaults of the root and preference records that are lengths: millimetres in a millimetre
// part, inches in an inch part.

#include <array>
#include <functional>
#include <map>

#include <gmock/gmock.h>

#include "support/test_part.h"

namespace Tessra {
namespace {

// clang-format off
constexpr std::array<int, 106> kDimensionIntegers = {
    0, 0, 5, 2, 1, 1, 5, 1, 2, 3, 16, 4, 16, 1, 3, 1, 1, 1, 1, 2, 3, 1, 4, 2, 3, 2, 1, 1, 2, 1,
    1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 2, 1, 1, 98, 1, 3, 98, 1, 3, 44, 1, 3, 44, 1, 3, 44,
    1, 3, 44, 1, 3, 101, 1, 3, 98, 1, 3, 82, 3, 82, 1, 3, 101, 1, 3, 101, 1, 3, 44, 3, 83, 1, 3,
    155, 1, 3, 101, 1, 3, 101, 1, 3, 1, 10, 1, 1, 0, 0, 0, 1, 1, 0, 0};
// Lengths in millimetres, mixed with angles in radians and factors that both units share. The two
// values near 0.7853981633974 differ in their last digits and are compared as bytes, so neither
// may be rounded. One value too few would still compile and leave a zero at the end.
constexpr std::array<double, 70> kDimensionDoubles = {
    0.0, 0.005, -0.005, 0.0, 3.175, 12.7, 3.175, 1.5875, 1.5875, 3.175, 6.35, 1.0, 0.0, 0.0,
    0.7853981633974481, 6.0, 0.25, 2.0, 0.0508, 1.5875, 6.35, 1.5875, 3.175, 0.0, 3.175, 6.35,
    0.0, 0.1, -0.1, 0.0508, 0.5235987755982988, 1.016, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 3.175,
    1.0, 1.0, 1.0, 3.175, 1.0, 1.0, 1.0, 3.175, 1.0, 1.0, 1.0, 3.175, 1.0, 1.0, 1.0, 1.0, 0.0,
    0.0, 0.7853981633974477, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.5, -0.5, 0.0, 0.0};
// Before NX 3, the same in both units, with the seven values that an inch part of NX 3 takes.
constexpr std::array<int, 106> kV15DimensionIntegers = {
    0, 2, 5, 1, 1, 1, 5, 3, 3, 2, 16, 2, 16, 3, 1, 1, 1, 1, 1, 1, 1, 1, 4, 2, 3, 1, 1, 1, 2, 1, 1,
    1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 2, 1, 1, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1,
    3, 2, 1, 3, 2, 1, 3, 2, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3,
    1, 10, 1, 0, 0, 0, 0, 0, 0, 0, 0};
// Differs from the table above in four values: the second is 0 instead of 2, the fourth 2 instead
// of 1, and two zeros near the end are ones.
constexpr std::array<int, 106> kNx1DimensionIntegers = {
    0, 0, 5, 2, 1, 1, 5, 3, 3, 2, 16, 2, 16, 3, 1, 1, 1, 1, 1, 1, 1, 1, 4, 2, 3, 1, 1, 1, 2, 1, 1,
    1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 2, 1, 1, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1,
    3, 2, 1, 3, 2, 1, 3, 2, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3,
    1, 10, 1, 0, 0, 0, 0, 1, 1, 0, 0};
// The inch doubles of NX 1.
constexpr std::array<double, 70> kNx1InchDimensionDoubles = {
    0.0, 0.005, -0.005, 0.0, 0.125, 1.25, 0.125, 0.0625, 0.0625, 0.125, 0.25, 1.0, 0.0, 0.0,
    0.7853981633974481, 0.25, 0.01, 2.0, 0.002, 0.0625, 0.25, 0.0625, 0.125, 0.0, 0.125, 0.25,
    0.0, 0.1, -0.1, 0.002, 0.5235987755982988, 0.04, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.125,
    1.0, 1.0, 1.0, 0.125, 1.0, 1.0, 1.0, 0.125, 1.0, 1.0, 1.0, 0.125, 1.0, 1.0, 1.0, 1.0, 0.0,
    0.0, 0.7853981633974477, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.5, -0.5, 0.0, 0.0};
// From NX 1980.
constexpr std::array<double, 71> kNx1980DimensionDoubles = {
    3.5, 1.0, 1.0, 1.0, 3.5, 1.0, 1.0, 1.0, 3.5, 1.0, 1.0, 1.0, 3.5, 1.0, 1.0, 1.0, 0.0, 0.005,
    -0.005, 0.0, 3.5, 14.0, 3.5, 1.5, 0.0, 2.0, 5.0, 1.0, 0.0, 0.0, 2.0, 0.0508, 0.0, 5.0, 1.5, 3.0,
    0.0, 3.0, 5.0, 0.0, 0.0508, 0.523599, 1.5, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0, 0.0,
    0.785398, 0.0, 0.0, 0.0, 0.1, 0.0, 0.5, -0.5, 0.1, -0.1, 0.785398, 0.0, 0.0, 0.0, 5.0, 0.0, 0.0,
    0.0, 0.25};
// Matches the table above place by place, but the values are rounded for each unit, so neither
// table can be computed from the other. Both 3.5 and 3.0 become 0.125, while 1.5 becomes 0.0625 in
// two places and 0.04 in a third.
constexpr std::array<double, 71> kNx1980InchDimensionDoubles = {
    0.125, 1.0, 1.0, 1.0, 0.125, 1.0, 1.0, 1.0, 0.125, 1.0, 1.0, 1.0, 0.125, 1.0, 1.0, 1.0, 0.0,
    0.005, -0.005, 0.0, 0.125, 0.5, 0.125, 0.0625, 0.0, 0.2, 0.25, 1.0, 0.0, 0.0, 2.0, 0.002, 0.0,
    0.25, 0.0625, 0.125, 0.0, 0.125, 0.25, 0.0, 0.002, 0.523599, 0.04, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0,
    1.0, 1.0, 0.0, 0.785398, 0.0, 0.0, 0.0, 0.1, 0.0, 0.5, -0.5, 0.1, -0.1, 0.785398, 0.0, 0.0, 0.0,
    0.2, 0.0, 0.0, 0.0, 0.01};
constexpr std::array<uint32_t, 122> kNx1980DimensionIntegers = {
    216, 1, 9, 216, 1, 9, 216, 1, 9, 216, 1, 9, 216, 1, 9, 216, 1, 9, 216, 1, 9, 216, 1, 9, 216, 9,
    216, 1, 9, 216, 1, 9, 216, 1, 9, 135, 9, 216, 1, 3, 216, 1, 3, 216, 1, 3, 216, 1, 3, 0xFFFFFFFF,
    0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 2, 1, 1, 5, 1, 2, 16, 3, 4, 16, 1, 3, 1, 1, 1, 1, 2, 3, 1,
    4, 2, 1, 2, 1, 1, 2, 1, 1, 5, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0,
    54415164, 0, 0, 0, 0, 0, 0, 0, 850, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 10};
// Differs from the millimetre table in seven places, all after the four 0xFFFFFFFF: 1, 2, 16, 3,
// 4, 16, 1, 3 becomes 3, 3, 16, 2, 2, 16, 3, 1, and a little later a 2 becomes 1.
// InchDimensionIntegers makes the same changes to the older table.
constexpr std::array<uint32_t, 122> kNx1980InchDimensionIntegers = {
    216, 1, 9, 216, 1, 9, 216, 1, 9, 216, 1, 9, 216, 1, 9, 216, 1, 9, 216, 1, 9, 216, 1, 9, 216, 9,
    216, 1, 9, 216, 1, 9, 216, 1, 9, 135, 9, 216, 1, 3, 216, 1, 3, 216, 1, 3, 216, 1, 3, 0xFFFFFFFF,
    0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 2, 1, 1, 5, 3, 3, 16, 2, 2, 16, 3, 1, 1, 1, 1, 1, 1, 3, 1,
    4, 2, 1, 2, 1, 1, 2, 1, 1, 5, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0,
    54415164, 0, 0, 0, 0, 0, 0, 0, 850, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 10};
// clang-format on

void MillimeterDimensionIntegers(Bytes& bytes) {
  for (int value : kDimensionIntegers) bytes.U32(value);
}

// Four of them as in NX 1, and three that say inches.
void InchDimensionIntegers(Bytes& bytes) {
  // A copy, since the table is also the millimetre expectation. Indexes count from zero: places 7
  // to 9 turn from 1, 2, 3 into 3, 3, 2, while the 16 at places 10 and 12 is common to both units.
  std::array<int, 106> values = kDimensionIntegers;
  values[7] = 3;
  values[8] = 3;
  values[9] = 2;
  values[11] = 2;
  values[13] = 3;
  values[14] = 1;
  values[19] = 1;
  for (int value : values) bytes.U32(value);
}

void MillimeterDimensionDoubles(Bytes& bytes) {
  for (double value : kDimensionDoubles) bytes.F64(value);
}

// Those of NX 1, but for 12.7 mm, where NX 1 has 31.75 mm.
void InchDimensionDoubles(Bytes& bytes) {
  std::array<double, 70> values = kNx1InchDimensionDoubles;
  values[5] = 0.5;
  for (double value : values) bytes.F64(value);
}

using Fill = std::function<void(Bytes&)>;

// Turns a table into a Fill that appends its values in order. The lambda keeps a reference, so the
// table must outlive the Fill, as the constants at namespace scope do; a temporary array would
// leave it dangling.
template <class T, size_t kSize>
Fill Each(const std::array<T, kSize>& values) {
  return [&values](Bytes& bytes) {
    for (T value : values) {
      // Chosen at compile time: a double takes 8 bytes, while int and uint32_t both go through U32
      // and take 4.
      if constexpr (std::is_floating_point_v<T>) {
        bytes.F64(value);
      } else {
        bytes.U32(value);
      }
    }
  };
}

// Fifteen floats and four more make the nineteen, and the integer 360 ties down where they end. In
// inches the fifth and sixth go from 5.0 and 2.0 to 0.75 and 0.25, and the last four change too;
// the rest is shared.
void MillimeterFactors(Bytes& bytes) {
  bytes.F32(1.0, 0.5, 1.0, 1.0, 5.0, 2.0, 1.0, 1.0, 0.0, 0.0, 0.5, 0.0, 0.5, 0.0, 0.0);
  bytes.F32(10.0, 10.0, 15.0, 10.0).U32(360);
}

void InchFactors(Bytes& bytes) {
  bytes.F32(1.0, 0.5, 1.0, 1.0, 0.75, 0.25, 1.0, 1.0, 0.0, 0.0, 0.5, 0.0, 0.5, 0.0, 0.0);
  bytes.F32(2.0, 2.0, 2.5, 1.0).U32(360);
}

// Only the first double depends on the unit: callers pass 25.4 or 1.0, one inch either way. Zeros
// counts bytes, so 11 * 8 stands for eleven doubles of 0.0.
void FaceAnalysis(Bytes& bytes, double first) {
  bytes.Class("UGS::DISPLAY_face_analysis").F64(first).Zeros(11 * 8).F64(100000.0, 1.0);
}

// A run of bytes that a record must hold in a span of generations, both ends included, so {kNx10,
// kNx10} covers NX 10 alone. A record whose layout changes has several rows.
struct Field {
  int first, last;  // the generations that hold it
  std::string_view record;
  std::string_view what;
  // Belongs to the run and not to the record: in NX 10 the break setting of the annotation root
  // follows the order of the file, while the foreshortening setting beside it does not. It also
  // changes with the generation, as for the dimension integers: raw in V15, not in NX 1, raw again
  // from NX 3 to NX 12.
  bool raw;  // little-endian in both byte orders
  // Both are run whatever the unit of the part: one gives the bytes to find, the other the bytes
  // that must be absent. Where the two agree, an inch part keeps the millimetre value, as with
  // 6.35 in the break setting of NX 10.
  Fill millimeters, inches;
};

constexpr std::string_view kAnnotRoot = "UGS::ANNOT_root";
constexpr std::string_view kDrawingsRoot = "UGS::DRAWINGS_root";
// RecordOf looks up this name and the next, so rows use them even for generations that store the
// record under another name.
constexpr std::string_view kDimensions = "UGS::Annot::DimensionParameter";
constexpr std::string_view kSolids = "UGS::Solid::Parameter";
constexpr std::string_view kTabnotRoot = "UGS::TABNOT_root";
constexpr std::string_view kUnitRoot = "UGS::Part::Unit::Root";

// clang-format off
const Field kFields[] = {
    {kNx3, kNx12, kAnnotRoot, "three lengths among the first doubles", false,
     [](Bytes& b) { b.F64(12.7, 1.5, 60.0, 10.0); },
     [](Bytes& b) { b.F64(0.5, 0.0625, 60.0, 0.4); }},
    {kNx5, kNx12, kAnnotRoot, "fourth length among the first doubles", false,
     [](Bytes& b) { b.F64(10.0, 0.0, 0.78539816, 3.0, 2.5); },
     [](Bytes& b) { b.F64(0.4, 0.0, 0.78539816, 0.125, 2.5); }},
    {kNx10, kNx10, kAnnotRoot, "break setting", false,
     [](Bytes& b) { b.Class("UGS::Annot::BreakSetting").F64(6.35).U8(0); },
     [](Bytes& b) { b.Class("UGS::Annot::BreakSetting").F64(6.35).U8(0); }},
    {kNx12, kNx12, kAnnotRoot, "break setting", false,
     [](Bytes& b) { b.Class("UGS::Annot::BreakSetting").F64(6.35).U8(0); },
     [](Bytes& b) { b.Class("UGS::Annot::BreakSetting").F64(0.25).U8(0); }},
    {kNx10, kNx10, kAnnotRoot, "foreshortening setting", true,
     [](Bytes& b) { b.F64(6.35, 6.35, 30.0).U16(1, 1); },
     [](Bytes& b) { b.F64(6.35, 6.35, 30.0).U16(1, 1); }},
    {kNx12, kNx12, kAnnotRoot, "foreshortening setting", true,
     [](Bytes& b) { b.F64(6.35, 6.35, 30.0).U16(1, 1); },
     [](Bytes& b) { b.F64(0.25, 0.25, 30.0).U16(1, 1); }},
    {kNx8, kNx12, kAnnotRoot, "nineteen floats of the closing block", true,
     MillimeterFactors, InchFactors},

    {kNx3, kNx3, kDrawingsRoot, "first doubles", false,
     [](Bytes& b) { b.F64(3.0, 3.0, 1.27, 0.0, 0.0, 1.0).U8(0); },
     [](Bytes& b) { b.F64(0.125, 0.125, 0.05, 0.0, 0.0, 1.0).U8(0); }},
    {kNx5, kNx7, kDrawingsRoot, "first doubles", false,
     [](Bytes& b) { b.F64(3.0, 1.27, 0.0, 0.0, 1.0, 3.0, 3.0, 0.005, 0.005, 15.0, 0.7); },
     [](Bytes& b) { b.F64(0.125, 0.05, 0.0, 0.0, 1.0, 0.125, 0.125, 0.005, 0.005, 15.0, 0.7); }},
    {kNx5, kNx5, kDrawingsRoot, "end of the doubles", false,
     [](Bytes& b) { b.F64(0.7).U8(0); },
     [](Bytes& b) { b.F64(0.7).U8(0); }},
    {kNx7, kNx7, kDrawingsRoot, "twelfth double", false,
     [](Bytes& b) { b.F64(0.7, 20.0).NoObject(); },
     [](Bytes& b) { b.F64(0.7, 1.0).NoObject(); }},
    {kNx8, kNx12, kDrawingsRoot, "fifteen doubles", false,
     [](Bytes& b) {
       // The last 3.0 becomes 0.15 in inches but the earlier ones 0.125, so the place matters and
       // not just the value. The rows that follow repeat the last one or two doubles and add what
       // comes next, which ties the end of the run to its neighbour.
       b.F64(1.0, 3.0, 3.0, 1.27, 0.0, 0.0, 3.0, 0.005, 0.005, 15.0, 0.7, 20.0, 6.0, 6.0, 3.0);
     },
     [](Bytes& b) {
       b.F64(1.0, 0.125, 0.125, 0.05, 0.0, 0.0, 0.125, 0.005, 0.005, 15.0, 0.7, 1.0, 0.3, 0.3);
       b.F64(0.15);
     }},
    {kNx8, kNx8, kDrawingsRoot, "end of the doubles", false,
     [](Bytes& b) { b.F64(6.0, 3.0).NoObject(); },
     [](Bytes& b) { b.F64(0.3, 0.15).NoObject(); }},
    {kNx10, kNx12, kDrawingsRoot, "seven more doubles", false,
     [](Bytes& b) { b.F64(3.0, 1.0, 2.0, 2.0, 7.0, 30.0, 25.0, 12.0).NoObject(); },
     [](Bytes& b) { b.F64(0.15, 1.0, 2.0, 2.0, 0.25, 30.0, 1.0, 0.5).NoObject(); }},

    {kV15, kV15, kDimensions, "integers", true,
     Each(kV15DimensionIntegers), Each(kV15DimensionIntegers)},
    {kNx1, kNx1, kDimensions, "integers", false,
     Each(kNx1DimensionIntegers), Each(kNx1DimensionIntegers)},
    {kNx3, kNx12, kDimensions, "integers", true,
     MillimeterDimensionIntegers, InchDimensionIntegers},
    {kNx3, kNx12, kDimensions, "doubles", true,
     MillimeterDimensionDoubles, InchDimensionDoubles},
    {kNx1980, kNx2412, kDimensions, "doubles", false,
     Each(kNx1980DimensionDoubles), Each(kNx1980InchDimensionDoubles)},
    {kNx1980, kNx2412, kDimensions, "integers", false,
     Each(kNx1980DimensionIntegers), Each(kNx1980InchDimensionIntegers)},

    {kNx10, kNx10, kTabnotRoot, "first doubles", false,
     [](Bytes& b) { b.F64(1.0, 90.0, 118.0, 180.0); },
     [](Bytes& b) { b.F64(1.0, 90.0, 118.0, 180.0); }},
    {kNx12, kNx12, kTabnotRoot, "first doubles", false,
     [](Bytes& b) { b.F64(1.0, 90.0, 118.0, 180.0, 1.0); },
     [](Bytes& b) { b.F64(1.0, 82.0, 118.0, 180.0, 1.0); }},
    {kNx1980, kNx2412, kTabnotRoot, "first doubles", false,
     [](Bytes& b) { b.F64(1.0, 90.0, 118.0, 180.0, 1.0, 7.0).U8(1); },
     [](Bytes& b) { b.F64(1.0, 82.0, 118.0, 180.0, 1.0, 0.25).U8(1); }},
    {kNx3, kNx12, kTabnotRoot, "four floats", true,
     [](Bytes& b) { b.F32(250.0, 6.0, 6.0, 3.175, 1.0); },
     [](Bytes& b) { b.F32(10.0, 0.25, 0.25, 0.125, 1.0); }},
    {kNx1980, kNx2412, kTabnotRoot, "four floats", false,
     [](Bytes& b) { b.F32(250.0, 6.0, 6.0, 3.5, 1.0); },
     [](Bytes& b) { b.F32(10.0, 0.25, 0.25, 0.125, 1.0); }},
    {kNx10, kNx10, kTabnotRoot, "word after the two groups of 8 and 3", true,
     [](Bytes& b) { b.U32(0xFFFFFFFF, 8, 3, 0xFFFFFFFF, 8, 3, 0, 2, 0); },
     [](Bytes& b) { b.U32(0xFFFFFFFF, 8, 3, 0xFFFFFFFF, 8, 3, 0, 2, 0); }},
    {kNx12, kNx12, kTabnotRoot, "word after the two groups of 8 and 3", true,
     [](Bytes& b) { b.U32(0xFFFFFFFF, 8, 3, 0xFFFFFFFF, 8, 3, 0, 2, 0); },
     [](Bytes& b) { b.U32(0xFFFFFFFF, 8, 3, 0xFFFFFFFF, 8, 3, 0, 3, 0); }},
    {kNx1980, kNx2412, kTabnotRoot, "word after the two groups of 8 and 3", false,
     [](Bytes& b) { b.U32(0xFFFFFFFF, 8, 3, 0xFFFFFFFF, 8, 3, 0, 2, 0, 0).U16(1); },
     [](Bytes& b) { b.U32(0xFFFFFFFF, 8, 3, 0xFFFFFFFF, 8, 3, 0, 3, 0, 0).U16(1); }},

    {kNx3, kNx8, kSolids, "doubles", false,
     [](Bytes& b) { b.F64(0.2829, 0.0254, 0.5); },
     [](Bytes& b) { b.F64(0.2829, 0.001, 0.5); }},
    {kNx10, kNx12, kSolids, "first doubles", false,
     [](Bytes& b) { b.F64(5.0, 5.0, 0.0254, 0.5, 0.2829); },
     [](Bytes& b) { b.F64(5.0, 5.0, 0.001, 0.5, 0.2829); }},
    {kNx12, kNx12, kSolids, "sixth double", false,
     [](Bytes& b) { b.F64(0.2829, 0.2, 5.0, -1.0, -1.0); },
     [](Bytes& b) { b.F64(0.2829, 0.0079, 5.0, -1.0, -1.0); }},
    {kNx1980, kNx2412, kSolids, "doubles", false,
     [](Bytes& b) { b.F64(5.0, 1.0, 0.0254, 0.5, 0.2829, 0.2, 5.0, 10.0, 10.0); },
     [](Bytes& b) { b.F64(5.0, 1.0, 0.001, 0.5, 0.2829, 0.0079, 5.0, 0.4, 0.4); }},

    {kNx12, kNx12, kUnitRoot, "inch flag", false,
     [](Bytes& b) { b.Object("UGS::Part::Unit::MeasuresTable").U32(0, 1000); },
     [](Bytes& b) { b.Object("UGS::Part::Unit::MeasuresTable").U32(1, 1000); }},
    {kNx1980, kNx2212, kUnitRoot, "inch flag", false,
     [](Bytes& b) { b.NoObject().U32(0, 1000); },
     [](Bytes& b) { b.NoObject().U32(1, 1000); }},
    {kNx2412, kNx2412, kUnitRoot, "inch flag", false,
     [](Bytes& b) { b.NoObject().U32(0, 1000).U8(0, 0); },
     [](Bytes& b) { b.NoObject().U32(1, 1000).U8(0, 0); }},

    {kNx8, kNx2412, "UGS::DISPLAY_root", "face analysis", false,
     [](Bytes& b) { FaceAnalysis(b, 25.4); },
     [](Bytes& b) { FaceAnalysis(b, 1.0); }},

    {kNx10, kNx2412, "UGS::SKELETON_grid_modeling", "doubles", false,
     [](Bytes& b) { b.F64(100.0, 100.0, 90.0, 100.0).U32(130); },
     [](Bytes& b) { b.F64(1.0, 1.0, 90.0, 1.0).U32(130); }},
    {kNx7, kNx7, "UGS::SKELETON_grid_shed", "fourth double", true,
     [](Bytes& b) { b.F64(90.0, 100.0).U32(1); },
     [](Bytes& b) { b.F64(90.0, 100.0).U32(1); }},
    {kNx8, kNx2412, "UGS::SKELETON_grid_shed", "fourth double", true,
     [](Bytes& b) { b.F64(90.0, 100.0).U32(216); },
     [](Bytes& b) { b.F64(90.0, 1.0).U32(216); }},
};
// clang-format on

// The record of a class, by the name of its generation. Before NX 3 the dimension preferences are
// the tenth instance of the base parameters, and the ninth from NX 1.
const Record& RecordOf(const FileSegment& main, std::string_view name) {
  // Comes before the search by class, because here the record is told from others of its class
  // only by its place. Indexes count from zero, so the tenth is 9.
  if (name == kDimensions && main.version < kNx3) {
    return main.At("ES_base_parameter", main.version == kV15 ? 9 : 8);
  }
  static const std::map<std::string_view, std::string_view> kOlderNames = {
      {kDimensions, "UGS::DIM_parameter"}, {kSolids, "UGS::SOLID_parameter"}};
  // The file decides, not its version: an older name is used only when the current one is not
  // among the classes. The test with contains is needed because at throws for a name that has no
  // older form.
  if (main.FindClass(name) == nullptr && kOlderNames.contains(name)) {
    return main.At(kOlderNames.at(name));
  }
  return main.At(name);
}

// Saves a part with nothing added and checks it against the rows that span its generation. A row
// is tested from both sides, so a default left in the wrong unit fails even if the right bytes
// also occur.
TEST(InchDefaults, AreInchesInAnInchPartAndMillimetersInAMillimeterPart) {
  for (const Format& format : FormatsInBothUnits()) {
    SCOPED_TRACE(testing::Message()
                 << "version " << format.version << (format.bigEndian ? ", big-endian" : "")
                 << (format.inch ? ", inches" : ""));
    const PartFile file = TestPart(format).Save();
    const FileSegment& main = file.Main();
    // Gives raw runs their byte order, and is otherwise empty but for the version. It knows no
    // classes of the file, so a raw row must hold plain numbers and no Class or Object entry.
    FileSegment littleEndian;
    littleEndian.version = format.version;
    for (const Field& field : kFields) {
      if (format.version < field.first || format.version > field.last) continue;
      SCOPED_TRACE(testing::Message() << field.record << ", " << field.what);
      // In a big-endian file 1.0 starts with 3F F0, but in a raw run it still ends in F0 3F.
      const FileSegment& order = field.raw ? littleEndian : main;
      Bytes expected(order), other(order);
      (format.inch ? field.inches : field.millimeters)(expected);
      (format.inch ? field.millimeters : field.inches)(other);
      const Record& record = RecordOf(main, field.record);
      // The run may lie anywhere in the record, so rows carry neighbouring values to pin down the
      // place. The sixth double of the solids in NX 12 is sought together with the fifth, 0.2829,
      // since 0.2 alone would say nothing of its position.
      EXPECT_TRUE(RecordContains(record, expected));
      // Rows with the same bytes for both units would otherwise fail, as the run just found would
      // also have to be absent.
      if (other.bytes() != expected.bytes()) {
        EXPECT_FALSE(RecordContains(record, other));
      }
    }
  }
}

TEST(InchDefaults, GiveWayToTheDistanceToleranceOfTheCaller) {
  for (const Format& format : FormatsInBothUnits(kNx3)) {
    if (!format.inch) continue;
    TestPart part(format);
    ASSERT_EQ(TVX_SetDistanceTolerance(0.01), TVX_NO_ERROR);
    const PartFile file = part.Save();
    const Record& record = RecordOf(file.Main(), kSolids);
    // In each layout from NX 3 the tolerance is followed by 0.5, so the pair finds it although the
    // values before it differ. The old default is then sought alone, to show that it remains
    // nowhere in the record.
    EXPECT_TRUE(RecordContains(record, Bytes(file.Main()).F64(0.01, 0.5)));
    EXPECT_FALSE(RecordContains(record, Bytes(file.Main()).F64(0.001)));
  }
}

// The sketcher grid of NX 3 and NX 5: a block after the link, with the same layout in both units.
TEST(InchDefaults, SketcherGridOfNx3AndNx5HasTheLayoutOfTheMillimeterBlock) {
  for (const Format& format : FormatsInBothUnits(kNx3, kNx5)) {
    const PartFile file = TestPart(format).Save();
    const Record& record = file.Main().At("UGS::SKELETON_grid_sketcher");
    FileSegment littleEndian;
    // The unit changes three doubles and three integers of the block: 1.0 becomes 0.125 and 5
    // becomes 4, while 15.0 and the literal bytes stay.
    const double length = format.inch ? 0.125 : 1.0;
    const int number = format.inch ? 4 : 5;
    Bytes block(littleEndian);
    block.Hex("06 00 03 20 00 00 34 00 57 00 04 01 00 06").F64(length, length, 15.0, length);
    block.U32(number, number, 2, 2, 0x57, 3, 2, 1, number, 2).Hex("01 00 00 01 00");
    // 14 bytes, 4 doubles, 10 integers and 5 bytes: 14 + 32 + 40 + 5 = 91. This must stand before
    // the extra byte of NX 5, which makes 92.
    ASSERT_EQ(block.bytes().size(), 91u);
    if (format.version == kNx5) block.U8(0);

    EXPECT_TRUE(RecordEndsWith(record, block));
    // Ten bytes come ahead of the block, so the record has 101 bytes in NX 3 and 102 in NX 5. With
    // the end already matched, the size rules out anything extra in between.
    EXPECT_EQ(record.bytes.size(), 4 + 4 + 2 + block.bytes().size());
  }
}

}  // namespace
}  // namespace Tessra
