// The general modelling preferences.

#include "structure/roots/fixed_data.h"
#include "structure/roots/parameter_areas.h"
#include "structure/roots/parameter_chain.h"
#include "structure/roots/parameters.h"
#include "structure/roots/preferences.h"

namespace Tessra {
namespace {

// clang-format off
constexpr auto kIntegersV15 = Values<int32_t, 49>({
    -1, -1, 2, -1, 4, 1, 0, 1, 0, 0, -939, -939, Times(6, 0), 1, 3, 0, 1, 4, 4793490, 0, 1, 4, 0, 0,
    1, 1, Times(6, 0), 194, 431, 432, 433, 434, 0, 404, 404, 1, 0, 1, 425});
constexpr auto kIntegersNx1 = Values<int32_t, 49>({
    -1, -1, 2, -1, 4, 1, 0, 1, 0, 0, -939, -939, Times(6, 0), 1, 3, 0, 1, 4, 4793490, 0, 1, 4, 0, 0,
    1, 1, Times(6, 0), 194, 0, 122, 125, 124, 0, 95, 95, 1, 0, 1, 88});
constexpr auto kIntegersNx3 = Values<int32_t, 49>({
    -1, -1, 2, -1, 114, 1, 0, 1, 0, 0, -939, -939, Times(6, 0), 1, 0, 0, 1, 4, 4793490, 0, 0, 5, 40,
    0, 1, 1, Times(6, 0), 194, 0, 9212, 9182, 9181, 0, 9192, 9192, 1, 0, 1, 9206});
constexpr auto kIntegersNx5 = Values<int32_t, 49>({
    -1, -1, 2, -1, 114, 1, 0, 1, 0, 0, -939, -939, Times(6, 0), 1, 0, 0, 1, 4, 4793490, 0, 0, 5, 0,
    0, 1, 1, Times(6, 0), 194, 0, 11940, 11944, 11945, 0, 11758, 11758, 1, 0, 1, 11916});
constexpr auto kIntegersNx7 = Values<int32_t, 49>({
    -1, -1, 2, -1, 76, 1, 0, 1, 0, 0, -939, -939, Times(6, 0), 1, 0, 0, 1, 4, 4793490, 0, 0, 5, 0,
    0, 1, 1, Times(6, 0), 194, 0, 14459, 14456, 14460, 0, 14496, 14496, 1, 0, 1, 13629});

constexpr auto kDoublesV15 = Values<double, 54>({
    1.0, 0.0, 0.0, 0.125, 0.25, 31.41592653589793, 31.41592653589793, -939.0, -939.0, 0.0, 1e-10,
    1.0000000000000001e-20, 0.05, 0.05, 0.05, -939.0, 1.0000000000000002e-12, Times(8, -939.0),
    Times(15, 0.0), 1.0, 0.0, 0.25, 0.25, 0.0, 360.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.25, 15.0});
constexpr auto kDoublesMm = Values<double, 42>({
    1.0, 0.0, 0.0, 3.175, 6.0, -939.0, -939.0, -939.0, -939.0, 1e-10, 2.54e-09, 6.4516e-18, 1.0,
    1.0, 1.0, -939.0, 6.4516e-10, Times(8, -939.0), Times(15, 0.0), 1.0, 0.0});
constexpr auto kDoublesNx1Inch = Values<double, 42>({
    1.0, 0.0, 0.0, 0.125, 0.25, -939.0, -939.0, -939.0, -939.0, 1e-10, 1e-10,
    1.0000000000000001e-20, 0.05, 0.05, 0.05, -939.0, 1.0000000000000002e-12, Times(8, -939.0),
    Times(15, 0.0), 1.0, 0.0});
constexpr auto kDoublesNx3Mm = Values<double, 42>({
    1.0, 0.0, 0.0, 3.175, 6.0, 6.2335150790311955, 6.2335150790311955, -939.0, -939.0, 1e-10,
    2.54e-09, 6.4516e-18, 1.0, 1.0, 1.0, -939.0, 6.4516e-10, Times(8, -939.0), Times(15, 0.0), 1.0,
    0.0});
constexpr auto kDoublesNx3Inch = Values<double, 42>({
    1.0, 0.0, 0.0, 0.125, 0.25, 6.2335150790311955, 6.2335150790311955, -939.0, -939.0, 1e-10,
    2.54e-09, 6.4516e-18, 1.0, 1.0, 1.0, -939.0, 6.4516e-10, Times(8, -939.0), Times(15, 0.0), 1.0,
    0.0});
constexpr auto kDoublesNx5Inch = Values<double, 42>({
    1.0, 0.0, 0.0, 0.125, 0.25, -939.0, -939.0, -939.0, -939.0, 1e-10, 1e-10,
    1.0000000000000001e-20, 0.05, 0.05, 0.05, -939.0, 1e-12, Times(8, -939.0), Times(15, 0.0), 1.0,
    0.0});
constexpr auto kDoublesNx2212Mm = Values<double, 22>({
    0.0, 0.0, 6.0, 2.54e-09, 6.4516e-18, 1.0, 1.0, 1.0, 2.54e-05, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0,
    0.0, 1.0, 0.0, 0.0, 0.0, 0.0});
constexpr auto kDoublesNx2212Inch = Values<double, 22>({
    0.0, 0.0, 0.25, 1e-10, 1.0000000000000001e-20, 0.05, 0.05, 0.05, 1e-06, 1.0, 0.0, 0.0, 0.0, 1.0,
    0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0});
// clang-format on

std::span<const int32_t> FirstIntegers(int version) {
  switch (version) {
    case kV15: return kIntegersV15;
    case kNx1: return kIntegersNx1;
    case kNx3: return kIntegersNx3;
    case kNx5: return kIntegersNx5;
    default: return kIntegersNx7;
  }
}

std::span<const double> Doubles(const RecordWriter& out) {
  switch (out.version()) {
    case kV15: return kDoublesV15;
    case kNx1: return ByUnits(out, kDoublesMm, kDoublesNx1Inch);
    case kNx3: return ByUnits(out, kDoublesNx3Mm, kDoublesNx3Inch);
    default: return ByUnits(out, kDoublesMm, kDoublesNx5Inch);
  }
}

void WriteIntegerArea(RecordWriter& out) {
  const int version = out.version();
  Raw(out).AreaStart(Area::kIntegers, version == kV15 ? 93 : 90).I32s(FirstIntegers(version));
  out.U16(out.inch() ? 2 : 1, 0);
  if (version < kNx1980) {
    WriteLayerMasks(out.U32(out.part().workLayer), 9, 18);
  } else {
    out.Zeros<uint32_t>(28);
  }
  out.Zeros<uint32_t>(8);
  RawIf(version >= kNx3, out).U32(1, 1, 0, 2);
  if (version == kV15) {
    const auto [first, second, third] = PreferencesOf(out.part()).gridOptions;
    out.U32(first, third, second);
  }
}

void WriteUnchained(RecordWriter& out) {
  WritePlainFrame(out, kNoObject, kExtendedObjectType, 0);
  Raw(out).F64s(ByUnits(out, kDoublesNx2212Mm, kDoublesNx2212Inch));
  out.U8(0).U32(1, 1, 2, 76, 0, 0, 1, 4);
  out.Instance("UGS::SKELETON_window_borders").Instance("UGS::SKELETON_wcs");
  out.Instance("UGS::Cam::CutterDisplay");
  out.Instance("UGS::MATRIX", out.part().wcs.matrixIndex).Instance("UGS::CSYSTEM");
  out.U32(1, 0).Zeros(7).U8(1, 0, 0, 1, 0, 0).U8(0, 1, 1, 0, 1, 1);
}

}  // namespace

void WriteAcomAreas(RecordWriter& out) {
  const int version = out.version();
  WriteAreaList(out, {kLinksClass, kDoublesClass, kIntegersClass});
  WriteIntegerArea(out);

  const std::span<const double> doubles = Doubles(out);
  RawIf(version >= kNx3, out).AreaStart(Area::kDoubles, doubles.size());
  RawIf(version != kNx1, out).F64s(doubles);

  // The first coordinate system is the one that stands for the WCS.
  Raw(out).U32(Area::kLinks);
  RawIf(version < kNx3, out).ItemCount(3);
  out.InstanceLoose("MATRIX", out.part().wcs.matrixIndex).NoObject().InstanceLoose("CSYSTEM");
  Typed(out).ParameterDescriptor(20);
}

ug_AcomParameter::ug_AcomParameter() { objectType = kParameterType; }

void ug_AcomParameter::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  if (out.version() >= kNx2212) return WriteUnchained(out);

  WriteAcomAreas(out.Opening(ChainLink(segment, *this)).OptionalValueHeader());
  if (out.version() >= kNx12) out.U32(259);
  out.version() == kNx3 ? out.Text3("") : out.NoText();
  if (out.version() >= kNx8) out.U8(0);
}

}  // namespace Tessra
