// The preferences of dimensions and of geometric tolerances.

#include "structure/roots/fixed_data.h"
#include "structure/roots/parameter_areas.h"
#include "structure/roots/parameter_chain.h"
#include "structure/roots/parameters.h"

namespace Tessra {
namespace {

// clang-format off
constexpr auto kDimensionIntegersV15 = Values<int32_t, 106>({
    0, 2, 5, 1, 1, 1, 5, 3, 3, 2, 16, 2, 16, 3, Times(8, 1), 4, 2, 3, 1, 1, 1, 2, 1, 1, 1, 0, 0, 0,
    0, 1, 0, 0, 0, 1, 1, 1, 2, 1, 1, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3,
    2, 1, 3, 2, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 1, 10, 1,
    Times(8, 0)});
constexpr auto kDimensionIntegersNx1 = Values<int32_t, 106>({
    0, 0, 5, 2, 1, 1, 5, 3, 3, 2, 16, 2, 16, 3, Times(8, 1), 4, 2, 3, 1, 1, 1, 2, 1, 1, 1, 0, 0, 0,
    0, 1, 0, 0, 0, 1, 1, 1, 2, 1, 1, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3,
    2, 1, 3, 2, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 1, 10, 1, 0,
    0, 0, 0, 1, 1, 0, 0});
constexpr auto kDimensionIntegersNx3 = Values<int32_t, 106>({
    0, 0, 5, 2, 1, 1, 5, 1, 2, 3, 16, 4, 16, 1, 3, 1, 1, 1, 1, 2, 3, 1, 4, 2, 3, 2, 1, 1, 2, 1, 1,
    1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 2, 1, 1, 98, 1, 3, 98, 1, 3, 44, 1, 3, 44, 1, 3, 44, 1, 3,
    44, 1, 3, 101, 1, 3, 98, 1, 3, 82, 3, 82, 1, 3, 101, 1, 3, 101, 1, 3, 44, 3, 83, 1, 3, 155, 1,
    3, 101, 1, 3, 101, 1, 3, 1, 10, 1, 1, 0, 0, 0, 1, 1, 0, 0});
constexpr auto kDimensionIntegersNx1980 = Values<uint32_t, 122>({
    216, 1, 9, 216, 1, 9, 216, 1, 9, 216, 1, 9, 216, 1, 9, 216, 1, 9, 216, 1, 9, 216, 1, 9, 216, 9,
    216, 1, 9, 216, 1, 9, 216, 1, 9, 135, 9, 216, 1, 3, 216, 1, 3, 216, 1, 3, 216, 1, 3, 0xFFFFFFFF,
    0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 2, 1, 1, 5, 1, 2, 16, 3, 4, 16, 1, 3, 1, 1, 1, 1, 2, 3, 1,
    4, 2, 1, 2, 1, 1, 2, 1, 1, 5, Times(6, 0), Times(12, 1), 0, 0, 54415164, Times(7, 0), 850,
    Times(7, 0), 1, 1, 1, 10});

constexpr auto kDimensionDoublesV15 = Values<double, 70>({
    0.0, 0.005, -0.005, 0.0, 0.125, 1.25, 0.125, 0.0625, 0.0625, 0.125, 0.25, 1.0, 0.0, 0.0,
    0.7853981633974483, 0.25, 0.01, 2.0, 0.002, 0.0625, 0.25, 0.0625, 0.125, 0.0, 0.125, 0.25, 0.0,
    0.1, -0.1, 0.002, 0.5235987755982988, 0.04, Times(5, 1.0), 0.0, 0.0, 0.125, 1.0, 1.0, 1.0,
    0.125, 1.0, 1.0, 1.0, 0.125, 1.0, 1.0, 1.0, 0.125, 1.0, 1.0, 1.0, 1.0, 0.0, 0.01,
    0.7853981633974477, 0.0, 0.0, 0.0, 1.0, Times(7, 0.0)});
constexpr auto kDimensionDoublesNx1Mm = Values<double, 70>({
    0.0, 0.005, -0.005, 0.0, 3.175, 31.75, 3.175, 1.5875, 1.5875, 3.175, 6.35, 1.0, 0.0, 0.0,
    0.7853981633974481, 6.0, 0.25, 2.0, 0.0508, 1.5875, 6.35, 1.5875, 3.175, 0.0, 3.175, 6.35, 0.0,
    0.1, -0.1, 0.0508, 0.5235987755982988, 1.016, Times(5, 1.0), 0.0, 0.0, 3.175, 1.0, 1.0, 1.0,
    3.175, 1.0, 1.0, 1.0, 3.175, 1.0, 1.0, 1.0, 3.175, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0,
    0.7853981633974477, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.5, -0.5, 0.0, 0.0});
constexpr auto kDimensionDoublesNx1Inch = Values<double, 70>({
    0.0, 0.005, -0.005, 0.0, 0.125, 1.25, 0.125, 0.0625, 0.0625, 0.125, 0.25, 1.0, 0.0, 0.0,
    0.7853981633974481, 0.25, 0.01, 2.0, 0.002, 0.0625, 0.25, 0.0625, 0.125, 0.0, 0.125, 0.25, 0.0,
    0.1, -0.1, 0.002, 0.5235987755982988, 0.04, Times(5, 1.0), 0.0, 0.0, 0.125, 1.0, 1.0, 1.0,
    0.125, 1.0, 1.0, 1.0, 0.125, 1.0, 1.0, 1.0, 0.125, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0,
    0.7853981633974477, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.5, -0.5, 0.0, 0.0});
constexpr auto kDimensionDoublesNx3 = Values<double, 70>({
    0.0, 0.005, -0.005, 0.0, 3.175, 12.7, 3.175, 1.5875, 1.5875, 3.175, 6.35, 1.0, 0.0, 0.0,
    0.7853981633974481, 6.0, 0.25, 2.0, 0.0508, 1.5875, 6.35, 1.5875, 3.175, 0.0, 3.175, 6.35, 0.0,
    0.1, -0.1, 0.0508, 0.5235987755982988, 1.016, Times(5, 1.0), 0.0, 0.0, 3.175, 1.0, 1.0, 1.0,
    3.175, 1.0, 1.0, 1.0, 3.175, 1.0, 1.0, 1.0, 3.175, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0,
    0.7853981633974477, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.5, -0.5, 0.0, 0.0});
constexpr auto kDimensionDoublesNx1980 = Values<double, 71>({
    3.5, 1.0, 1.0, 1.0, 3.5, 1.0, 1.0, 1.0, 3.5, 1.0, 1.0, 1.0, 3.5, 1.0, 1.0, 1.0, 0.0, 0.005,
    -0.005, 0.0, 3.5, 14.0, 3.5, 1.5, 0.0, 2.0, 5.0, 1.0, 0.0, 0.0, 2.0, 0.0508, 0.0, 5.0, 1.5, 3.0,
    0.0, 3.0, 5.0, 0.0, 0.0508, 0.523599, 1.5, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0, 0.0,
    0.785398, 0.0, 0.0, 0.0, 0.1, 0.0, 0.5, -0.5, 0.1, -0.1, 0.785398, 0.0, 0.0, 0.0, 5.0, 0.0, 0.0,
    0.0, 0.25});

constexpr auto kTolcomIntegersV15 = Values<int32_t, 200>({
    0, 5, 6, 1, 1, Times(10, 0), Times(101, 1), Times(10, 0), 2, 2, 1, 2, 0, 2, 1, 2, 2,
    Times(47, 0), 1, 2, Times(16, 0)});
constexpr auto kTolcomIntegers = Values<int32_t, 180>({
    0, 5, 6, 1, 1, Times(10, 0), Times(101, 1), Times(10, 0), 2, 2, 1, 2, 0, 2, 1, 2, 2,
    Times(45, 0)});
constexpr auto kTolcomIntegersNx1980 = Values<uint32_t, 130>({
    0, 5, 6, Times(103, 1), Times(13, 0), 2, 2, 1, 2, 0, 2, 1, 2, 2, 0, 0});
// clang-format on

// From NX 3 an inch part takes seven of its integers from NX 1: 3, 3, 2 and 2 where a millimetre
// part has 1, 2, 3 and 4, and 3, 1 and 1 where it has 1, 3 and 2.
constexpr auto kDimensionIntegersNx3Inch = [] {
  auto values = kDimensionIntegersNx3;
  for (size_t i : {7, 8, 9, 11, 13, 14, 19}) values.at(i) = kDimensionIntegersNx1.at(i);
  return values;
}();
// From NX 3 an inch part has the inch values of NX 1, but 0.5 where NX 1 has 1.25: 12.7 mm as in
// a millimetre part of NX 3, where NX 1 has 31.75.
constexpr auto kDimensionDoublesNx3Inch = [] {
  auto values = kDimensionDoublesNx1Inch;
  values[5] = 0.5;
  return values;
}();

// From NX 1980 an inch part has its lengths in inches, and the seven integers that an inch part of
// NX 3 changes.
constexpr auto kDimensionDoublesNx1980Inch = [] {
  auto values = kDimensionDoublesNx1980;
  for (size_t i : {0, 4, 8, 12, 20, 22, 35, 37}) values.at(i) = 0.125;  // 3.5 and 3.0 mm
  values.at(21) = 0.5;
  for (size_t i : {23, 34}) values.at(i) = 0.0625;
  values.at(25) = 0.2;
  for (size_t i : {26, 33, 38}) values.at(i) = 0.25;
  for (size_t i : {31, 40}) values.at(i) = 0.002;
  values.at(42) = 0.04;
  values.at(66) = 0.2;
  values.at(70) = 0.01;
  return values;
}();
constexpr auto kDimensionIntegersNx1980Inch = [] {
  auto values = kDimensionIntegersNx1980;
  for (size_t i : {57, 58}) values.at(i) = 3;
  for (size_t i : {60, 61}) values.at(i) = 2;
  values.at(63) = 3;
  for (size_t i : {64, 69}) values.at(i) = 1;
  return values;
}();

constexpr std::string_view kHatchFile = "xhatch.chx";

// What a V15 part with B-curves has after the name of the hatch file, within the same text.
constexpr std::string_view kAfterHatchFile = "/tmp/default/xhatch.chxtch.chx";
constexpr auto kAfterHatchFileBytes = Hex<93>(
    "7A 8B 52 F8 7A 81 78 5C 40 63 10 48 81 01 BD 5F 81 29 3E 77 10 4B 95 54 "
    "20 70 42 FC 40 63 5E 14 7A 3A 52 A0 01 7D 70 B8 EF FF D6 64 EF FF D6 0C "
    "79 82 1E 80 28 01 01 81 79 82 1E 80 EA 2B 6E 84 40 04 66 7F EF FF CD B4 "
    "20 16 CE 08 D1 74 87 D4 94 3E 0B 03 40 01 CC 18 EC 52 0E 3C 00");

std::span<const int32_t> DimensionIntegers(const RecordWriter& out) {
  switch (out.version()) {
    case kV15: return kDimensionIntegersV15;
    case kNx1: return kDimensionIntegersNx1;
    default: return ByUnits(out, kDimensionIntegersNx3, kDimensionIntegersNx3Inch);
  }
}

std::span<const double> DimensionDoubles(const RecordWriter& out) {
  switch (out.version()) {
    case kV15: return kDimensionDoublesV15;
    case kNx1: return ByUnits(out, kDimensionDoublesNx1Mm, kDimensionDoublesNx1Inch);
    default: return ByUnits(out, kDimensionDoublesNx3, kDimensionDoublesNx3Inch);
  }
}

void WriteHatchFile(RecordWriter& out) {
  if (out.version() == kV15 && out.segment().FindClassRecord("BCURVE") != nullptr) {
    constexpr size_t kSize =
        kHatchFile.size() + kAfterHatchFile.size() + kAfterHatchFileBytes.size();
    static_assert(kSize == 133);
    out.U8(3).U32(kSize).Raw(kHatchFile).Raw(kAfterHatchFile).Raw(kAfterHatchFileBytes);
  } else {
    out.Text3(kHatchFile);
  }
}

void WriteFirstTolcomDoubles(FieldWriter fields, bool inch) {
  fields.F64(0.0, 0.0, 6.0).F64s(std::array<double, 31>{}).F64(inch ? 0.1 : 2.5, 7.0);
}

}  // namespace

void WriteDimensionAreas(RecordWriter& out) {
  const int version = out.version();
  WriteAreaList(out, {kStringsClass, kDoublesClass, kIntegersClass, kLinksClass});
  FieldWriter fields = RawIf(version == kV15, out);

  const std::span<const int32_t> integers = DimensionIntegers(out);
  fields.EmptyLinks(7).AreaStart(Area::kIntegers, integers.size());
  RawIf(version != kNx1, out).I32s(integers);
  Raw(out).Doubles(DimensionDoubles(out));
  RawIf(version != kNx1, out).U32(Area::kStrings);
  fields.ItemCount(3).Text3("<O>\x03").Text3("R\x03");
  WriteHatchFile(out);
  Typed(out).ParameterDescriptor(16);
}

void ug_DimParameter::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  if (out.version() < kNx1980) {
    return WriteDimensionAreas(out.Opening(ChainLink(segment, *this)).OptionalValueHeader());
  }
  WritePlainFrame(out, nextInRing, kExtendedObjectType, 0);
  out.F64s(ByUnits(out, kDimensionDoublesNx1980, kDimensionDoublesNx1980Inch));
  out.U32s(ByUnits(out, kDimensionIntegersNx1980, kDimensionIntegersNx1980Inch));
  out.U32(0x74616878, 0x632E6863, 0x00007868).Zeros<uint32_t>(1012);  // the hatch file, as words
}

void WriteTolcomAreas(RecordWriter& out) {
  const bool v15 = out.version() == kV15;
  const bool hasLinks = out.version() < kNx12;
  if (hasLinks) out.ClassLoose(kLinksClass);
  WriteAreaList(out, {kDoublesClass, kStringsClass, kIntegersClass});

  FieldWriter fields = RawIf(v15, out);
  v15 ? fields.Integers(kTolcomIntegersV15) : fields.Integers(kTolcomIntegers);
  fields.Strings({"V" + std::string(39, ' ')});

  WriteFirstTolcomDoubles(fields.AreaStart(Area::kDoubles, 50), v15 || out.inch());
  fields.F64(0.0);
  out.version() == kNx1 ? out.F64(0.03490658) : out.RawF64(0.034906585);
  fields.F64(20.0).F64s(std::array<double, 11>{});

  if (hasLinks) fields.EmptyLinks(10);
  fields.ParameterDescriptor(34);
}

void ug_TolcomParm::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  if (out.version() < kNx1980) {
    return WriteTolcomAreas(out.Opening(ChainLink(segment, *this)).OptionalValueHeader());
  }
  WritePlainFrame(out, kNoObject, kExtendedObjectType, 0);
  WriteFirstTolcomDoubles(Typed(out), out.inch());
  out.F64(0.0349066, 20.0).Zeros<double>(10).U32s(kTolcomIntegersNx1980);
  out.U32(0x20202056);  // "V" and 39 blanks, as words
  for (int i = 0; i < 9; ++i) out.U32(0x20202020);
}

}  // namespace Tessra
