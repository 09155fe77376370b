// The short preference records. Each function for the areas of a record also serves the
// ES_base_parameter that stands for it in V15 and NX 1.

#include "structure/roots/parameters.h"

#include "structure/display/layers.h"
#include "structure/roots/fixed_data.h"
#include "structure/roots/parameter_areas.h"
#include "structure/roots/parameter_chain.h"
#include "structure/roots/preferences.h"

namespace Tessra {
namespace {

constexpr int kCutterDisplayType = 51;
constexpr int kSolidSubtype = 13;

// clang-format off
constexpr auto kBoundsV15 = Values<double, 6>({
    -5.0012303149606305, 5.0012303149606305, -3.610974409448819, 3.610974409448819,
    -3.610974409448819, 3.610974409448819});
constexpr auto kBoundsNx1Mm = Values<double, 6>({
    -127.0, 127.0, -127.0, 127.0, -659.9113576837423, 659.9113576837423});
constexpr auto kBoundsNx1Inch = Values<double, 6>({
    -5.0, 5.0, -5.0, 5.0, -25.98076211353316, 25.98076211353316});
constexpr auto kBoundsNx3 = Values<double, 6>({
    -153.61111111111111, 153.61111111111111, -96.25, 96.25, -615.7276070724059, 615.7276070724059});
constexpr auto kBoundsNx5 = Values<double, 6>({
    -127.00000000000003, 127.00000000000003, -127.00000000000003, 127.00000000000003,
    -659.9113576837424, 659.9113576837424});
// clang-format on

RecordWriter& OpenAreaFrame(RecordWriter& out, const ug_entity& record) {
  // The frame for records that have a class of their own. ug_EsBaseParam::Write opens its records
  // without the optional value header, so the area functions start at the list of areas and must
  // write neither part themselves.
  return out.Opening(ChainLink(out.segment(), record)).OptionalValueHeader();
}

void WriteMemberViewAreas(RecordWriter& out) {
  const bool v15 = out.version() == kV15;
  // V15 holds two integers where later versions hold one, and the area class named here has to
  // agree with what is written below.
  WriteAreaList(out, {v15 ? kIntegersClass : kOneIntegerClass, kOneLinkClass});
  RawIf(out.version() >= kNx3, out).U32(Area::kLinks, kNoObject);
  v15 ? Typed(out).Integers(std::array{0, 0}) : Typed(out).U32(Area::kIntegers, 0);
  Typed(out).ParameterDescriptor(33);
}

void WriteLayerAreas(RecordWriter& out) {
  WriteAreaList(out, {kIntegersClass});
  RawIf(out.version() >= kNx3, out).U32(Area::kIntegers);
  // The 51 words are two masks of 9, the 8 zeros between them and the 25 zeros after: 9 + 8 + 9 +
  // 25. A mask needs a ninth word because layer 256 falls just past the first 8 words of 32 bits.
  out.ItemCount(51);
  WriteLayerMasks(out, 8, 0);
  out.Zeros<uint32_t>(25);
  Raw(out).ParameterDescriptor(22);
}

void WriteLineFontAreas(RecordWriter& out) {
  WriteAreaList(out, {kIntegersClass, kStringsClass});
  Raw(out).Strings({"", "DASHED", "PHANTOM", "CENTER_LINE", "DOTTED", "LONG_DASHED",
                    "DOTTED_DASHED", " -", " - - ------", " - ------", " .", "  ------", " . ---",
                    "ug_default.sbf"});
  Raw(out).Integers(std::array{2, 2, 2, 2, 2, 2, 0}).ParameterDescriptor(36);
}

void WriteCalculatorAreas(RecordWriter& out) {
  WriteAreaList(out, {kStringsClass, kOneIntegerClass});
  Raw(out).U32(Area::kIntegers, 0).Strings({"A  B  C  D  E  F  G  H  I  J  K  L  "});
  Raw(out).ParameterDescriptor(32);
}

void WriteSolidAreas(RecordWriter& out) {
  const Preferences& given = PreferencesOf(out.part());
  WriteAreaList(out, {kDoublesClass, kIntegersClass});
  // The density goes out as it was given, without conversion, so its units must come from the same
  // Preferences.
  Typed(out).Integers(std::array<int32_t, 2>{0, given.densityUnits});
  const double distance = DistanceTolerance(out.part());
  Typed(out).Doubles(std::array{given.density, distance, given.angleTolerance});
  Typed(out).ParameterDescriptor(kSolidSubtype);
}

void WriteRetainAreas(RecordWriter& out) {
  const bool v15 = out.version() == kV15;
  WriteAreaList(out, {kIntegersClass});
  Typed(out).AreaStart(Area::kIntegers, 4);
  // The four words are 1, 10, 0, 0 in V15, then 1, 10, 2, 0 in NX 1 and 1, 125, 2, 0 from NX 3.
  // Their number must match the length given to AreaStart.
  RawIf(v15, out).U32(1, out.version() < kNx3 ? 10 : 125, v15 ? 0 : 2, 0).ParameterDescriptor(40);
}

// A preference that no later generation has.
void WriteV15OnlyAreas(RecordWriter& out) {
  WriteAreaList(out, {kOneIntegerClass});
  Raw(out).U32(Area::kIntegers, 6).ParameterDescriptor(14);
}

// Only NX 1 chooses by the part's units: its millimetre bounds are the inch ones times 25.4, as
// 5.0 gives 127.0. NX 5 and later share one set whatever the units.
std::span<const double> ModelBounds(const RecordWriter& out) {
  switch (out.version()) {
    case kV15: return kBoundsV15;
    case kNx1: return ByUnits(out, kBoundsNx1Mm, kBoundsNx1Inch);
    case kNx3: return kBoundsNx3;
    default: return kBoundsNx5;
  }
}

void WriteBoundsAreas(RecordWriter& out) {
  WriteAreaList(out, {kDoublesClass});
  Raw(out).Doubles(ModelBounds(out)).ParameterDescriptor(25);
}

// Decides whether the drawing control record names LAYOUT_canned. V15 goes by the number of
// classes, where 48 means no, and NX 1 does not name it. From NX 3 it is named only while the
// segment has no solid body, so the bodies must be in the segment before this record is written.
bool NamesCannedLayout(const OmSegment& segment) {
  constexpr size_t kV15SeedClasses = 48;
  if (segment.version == kV15) return segment.classes().size() != kV15SeedClasses;
  if (segment.version == kNx1) return false;
  return segment.GetInstanceCount(segment.ClassName("UGS::Solid::Body", "SOLID_body")) == 0;
}

void WriteDrawingControlAreas(RecordWriter& out) {
  WriteAreaList(out, {kDoublesClass, kIntegersClass, kLinksClass});
  FieldWriter fields = RawIf(out.version() == kV15, out);
  // The area holds two links, so each of the next two statements must write one, the second as no
  // object when there is no canned layout. `fields` and `out` fill the same record, so the order
  // of the calls is the order of the data.
  fields.AreaStart(Area::kLinks, 2);
  out.InstanceLoose("LAYOUT_base", out.version() == kNx7 ? 0 : 1);
  NamesCannedLayout(out.segment()) ? out.InstanceLoose("LAYOUT_canned") : out.NoObject();
  fields.Integers(std::array{2, 1, 0, 1});
  fields.Doubles(std::array{1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0}).ParameterDescriptor(38);
}

}  // namespace

void WriteLayerMasks(RecordWriter& out, int zerosBetween, int mark) {
  const LayerState& layers = GetLayerState(out.part());
  const auto writeMask = [&](std::span<const uint32_t> mask) {
    // The last word is written apart so that the mark reaches the record but not the layer state,
    // whose masks are only read.
    out.U32s(mask.first(mask.size() - 1)).U32(mask.back() + mark);
  };
  writeMask(layers.selectable.words);
  out.Zeros<uint32_t>(zerosBetween);
  writeMask(layers.visible.words);
}

void ug_EsBaseParam::Write(ug_part& part, OmSegment& segment, int ordinal) {
  using WriteAreas = void (*)(RecordWriter&);
  // The order is that of the V15 instances and must agree with the ES_base_parameter rows of the
  // parameter chain, where instance 0 is entry 0 here.
  static constexpr WriteAreas kAreas[] = {
      WriteAcomAreas,       WriteMemberViewAreas, WriteLayerAreas,  WriteLineFontAreas,
      WriteCalculatorAreas, WriteSolidAreas,      WriteRetainAreas, WriteV15OnlyAreas,
      WriteBoundsAreas,     WriteDimensionAreas,  WriteTolcomAreas, WriteDrawingControlAreas};
  constexpr size_t kV15Only = 7;

  // The ordinal counts from 1. NX 1 lacks entry 7, so its places from there on move up by one:
  // ordinal 8 gives index 7 and then 8, the bounds, whereas in V15 it stays at entry 7.
  size_t index = ordinal - 1;
  if (segment.version != kV15 && index >= kV15Only) ++index;
  // Past the end of the table, or from NX 3 on, nothing is written, not even a frame.
  if (segment.version > kNx1 || index >= std::size(kAreas)) return;

  RecordWriter out(part, segment);
  kAreas[index](out.Opening(ChainLink(segment, *this)));
}

void ug_AnnotRetainParm::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WriteRetainAreas(OpenAreaFrame(out, *this));
}

void ug_CalculatorParm::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WriteCalculatorAreas(OpenAreaFrame(out, *this));
}

void ug_DwgCtrlParm::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WriteDrawingControlAreas(OpenAreaFrame(out, *this));
}

void ug_DwgMemViewParm::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WriteMemberViewAreas(OpenAreaFrame(out, *this));
}

void ug_MdlBndParm::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WriteBoundsAreas(OpenAreaFrame(out, *this));
}

void ug_LayerParameter::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  if (out.version() < kNx1980) return WriteLayerAreas(OpenAreaFrame(out, *this));

  // From NX 1980 the record has no areas and no place in the parameter chain, whose row for it
  // ends at NX 12, hence the link to no object.
  WritePlainFrame(out, kNoObject, kExtendedObjectType, 0);
  // The same pair of masks goes out twice, the second time with 16 added to the last word of each.
  // Eight zero words follow each pair.
  for (int mark : {0, 16}) {
    WriteLayerMasks(out, 8, mark);
    out.Zeros<uint32_t>(8);
  }
  out.U32(part.workLayer, 1);
}

void ug_SolidParm::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const int version = out.version();
  if (version < kNx10) {
    WriteSolidAreas(OpenAreaFrame(out, *this));
    if (version == kNx8) out.F64(5.0, 5.0).U8(0);
    return;
  }

  const Preferences& given = PreferencesOf(part);
  const bool extended = version >= kNx1980;
  WritePlainFrame(out, ChainLink(segment, *this), extended ? kExtendedObjectType : kParameterType,
                  kSolidSubtype);
  // Here the tolerances come before the density, while the areas of earlier versions put the
  // density first.
  out.F64(5.0, extended ? 1.0 : 5.0, DistanceTolerance(part), given.angleTolerance, given.density);
  if (version == kNx10) out.U32(given.densityUnits).U16(0);
  const bool inch = out.inch();
  // The inch values are the millimetre ones rounded: 0.0079 times 25.4 is about 0.2, and 0.4
  // further down is about 10.
  const double afterDensity = inch ? 0.0079 : 0.2;
  if (version == kNx12) out.F64(afterDensity, 5.0, -1.0, -1.0).U32(given.densityUnits, 0);
  if (extended) {
    const double length = inch ? 0.4 : 10.0;
    out.F64(afterDensity, 5.0, length, length).U32(given.densityUnits).U8(1, 0, 0, 0, 1);
  }
}

// From NX 10 the part's list of first objects is keyed by objectType, so without this the cutter
// display would not be found under its type.
ug_CutterDisplay::ug_CutterDisplay() { objectType = kCutterDisplayType; }

void ug_CutterDisplay::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  // Before NX 10 the record links to itself; from then on it follows the ring.
  WritePlainFrame(out, out.version() < kNx10 ? objectNumber : nextInRing, kCutterDisplayType, 0);
  if (out.version() < kNx10) {
    out.U16(out.version() < kNx7 ? 212 : 134, 260, 1024);
  } else {
    out.U16(1024, 69, 134, 260);
  }
}

void ug_ProdIntInterSet::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WritePlainFrame(out, ChainLink(segment, *this), kParameterType, 64);
  out.Zeros(13);
}

void ug_RmSkectchColorPrefs::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  // The record has no frame, just a run of words whose length depends on the version: 9 before NX
  // 3, 10 in NX 3, 12 in NX 5 and NX 7, 13 in NX 8, 14 in NX 10 and NX 12, and 24 from NX 1980.
  const int version = out.version();
  if (version < kNx3) {
    out.U32(31, 37, 42, 9, 15, 15, 1, 42, 3);
  } else if (version < kNx7) {
    out.U32(144, 212, 78, 146, 105, 105, 141, 78, 175, 96);
    if (version == kNx5) out.U32(60, 198);
  } else if (version < kNx10) {
    out.U32(100, 134, 186, 181, 191, 191, 112, 155, 139, 104, 124, 60);
    if (version == kNx8) out.U32(160);
  } else if (version < kNx1980) {
    out.U32(100, 134, 186, 181, 191, 191, 112, 194, 139, 104, 124, 60, 158, 87);
  } else {
    out.U32(216, 134, 186, 181, 191, 191, 112, 194, 139, 200, 124, 60, 158, 87);
    out.U32(133, 173, 103, 206, 66, 87, 133, 189, 133, 165);
  }
}

}  // namespace Tessra
