// The VIEW_base record. Before NX 5 it is fixed from the type descriptor on, but for its use count.

#include "geometry/matrix.h"
#include "structure/display/palette.h"
#include "structure/views/camera.h"
#include "structure/views/standard_views.h"
#include "structure/views/view_fields.h"

namespace Tessra {
namespace {

using enum FieldForm;

constexpr int kSubtype = 7;

// clang-format off
constexpr auto kV15Settings = Hex<142>(
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 F0 3F "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 FF FF FF FF 01 00 00 00 "
    "00 00 00 00 01 01 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 59 40 00 00 00 00 00 00 49 40 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 66 66 66 66 66 66 E6 3F 00 00 "
    "00 00 00 01 00 04 00 01 07 00 01 00 01 01");

constexpr auto kNx1Settings = Hex<162>(
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 F0 3F "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 FF FF FF FF 01 00 00 00 "
    "00 00 00 00 01 01 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 59 40 00 00 00 00 00 00 49 40 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 66 66 66 66 66 66 E6 3F 00 00 "
    "00 00 00 00 F0 BF 00 00 00 00 00 00 F0 BF FF FF "
    "FF FF 00 01 00 00 00 00 00 04 00 01 07 00 01 00 "
    "01 01");

constexpr auto kNx3Settings = Hex<168>(
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 F0 3F "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 66 66 66 66 66 66 E6 3F "
    "FF FF FF FF 00 00 00 00 00 00 02 00 04 00 01 00 "
    "01 00 01 01 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 59 40 00 00 00 00 00 00 49 40 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 F0 BF 00 00 00 00 "
    "00 00 F0 BF FF FF 00 FF FF FF FF FF FF FF FF 00 "
    "00 01 07 00 01 00 01 01");

constexpr auto kParametersBeforeNx8 = Hex<40>(
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 66 66 66 66 66 66 D6 3F "
    "00 00 00 00 00 00 F0 3F");

constexpr auto kNx5Display = Hex<83>(
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 59 40 "
    "00 00 00 00 00 00 49 40 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 F0 BF 00 00 00 00 00 00 F0 BF "
    "FF FF 00 FF FF FF FF FF FF FF FF FF FF FF FF 00 "
    "00 FF FF");

constexpr auto kNx7Display = Hex<79>(
    "00 00 00 00 00 00 49 40 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 F0 BF "
    "00 00 00 00 00 00 F0 BF 00 00 00 00 00 00 59 40 "
    "00 FF FF FF FF FF FF FF FF FF FF 00 00 FF FF");

constexpr auto kBeforeCamera = Hex<17>("00 FF FF FF FF FF FF FF FF FF FF FF FF 00 00 FF FF");
constexpr auto kClosing = Hex<9>("00 00 01 07 00 01 00 01 01");
// clang-format on

// What the record makes of the caller's display data.
struct DisplayCodes {
  int style = 0;
  int option = 0;
  int first = 2;
  int second = 4;
  int variant = 1;
  int color = 173;
};

// Starts from the defaults and lets the kind replace what it needs. Kind 0 can set the style and
// colour, kinds 1 and 2 force style 2, and another kind leaves the defaults, to which only the
// option is added.
DisplayCodes AskDisplayModeCodes(ug_part& part, const TVX_ViewData& data) {
  constexpr int kSecondVariants[] = {1, 2, 4, 3};
  const Vec3 rgb = ToVec3(data.color);

  DisplayCodes codes;
  if (data.kind == 0) {
    if (data.variant <= 2) codes.style = static_cast<int>(data.variant);
    // The colour counts only for variant 0 with no negative component; a new view's -1, -1, -1
    // therefore keeps code 173.
    if (data.variant == 0 && rgb[0] >= 0 && rgb[1] >= 0 && rgb[2] >= 0) {
      codes.color = static_cast<int16_t>(MatchPaletteColor(part, rgb));
    }
  } else if (data.kind == 1) {
    codes = {.style = 2, .first = 0, .second = 6};
  } else if (data.kind == 2) {
    // Members not named here return to their defaults, so second is 4 and not the 6 of kind 1.
    codes = {.style = 2, .first = 0};
    // The table is not in plain order: 2 gives 4 and 3 gives 3. Past its end the variant stays 1.
    if (data.secondVariant < std::size(kSecondVariants)) {
      codes.variant = kSecondVariants[data.secondVariant];
    }
  }
  // This has to follow the branches, since kinds 1 and 2 assign the whole struct and would set the
  // option back to 0.
  if (data.option <= 2) codes.option = static_cast<int>(data.option);
  return codes;
}

// Writes one view's record in a single pass. The fields go out in the order of the calls, so
// moving a call moves bytes. The version and the position in the class are settled in the
// constructor and steer the rest.
class ViewRecord {
 public:
  // Position counts from 0. Before NX 10 position 0 gives (0 + 7) % 8 = 7, the trimetric view, and
  // position 1 gives 0, the top view. From position 8 on the views are the caller's and borrow the
  // top view's index.
  ViewRecord(RecordWriter& out, const ug_ViewBase& view, int position)
      : out_(out),
        view_(view),
        version_(out.version()),
        standard_(position < kStandardViewCount),
        oldIndex_(standard_ ? StandardViewAtOldPosition(position) : kTopView) {}

  void Write() {
    version_ < kNx10 ? WriteOldFrame() : WriteFrame();
    // Before NX 5 the fixed settings end the record, so the later steps need not handle those
    // versions.
    if (version_ < kNx5) return WriteFixedSettings();

    WriteVolume();
    WriteKind();
    WriteProjection();
    WriteDisplay();
    WriteCamera();
    WriteClosing();
  }

 private:
  LinkArea Members() const { return {AreaHeader::Word(0x08010181), view_.members}; }
  // The link holds the matrix's object number, not its index, so numbers must be given out before
  // views are written.
  uint32_t MatrixNumber() const { return MatrixOf(out_.segment(), view_).objectNumber; }

  // The top view and the caller's views have typed fields where the others have raw ones.
  FieldForm OldForm() const { return oldIndex_ == kTopView ? kTyped : kRaw; }

  void WriteFrame() {
    out_.Opening(view_.nextInRing).OptionalValueHeader();
    out_.Areas(Members(), NameRecordArea{view_.viewName},
               OneLinkArea{AreaHeader::Word(0x40010061), MatrixNumber()});
    out_.TypeDescriptor(ObjectType::kView, kSubtype, 3, static_cast<int>(view_.useCount));
  }

  void WriteOldFrame() {
    // The first view is written last, so each record's own number is that of the next record.
    out_.Opening(view_.objectNumber);
    if (version_ >= kNx3) out_.OptionalValueHeader();

    // A standard view is written under its old record name whatever viewName holds; only added
    // views use their own.
    const NameRecordArea name = {
        standard_ ? StandardViewTable[oldIndex_].oldRecordName : view_.viewName, kRaw, OldForm()};
    const OneLinkArea matrix = {AreaHeader::Raw(0x61, 0x00, 0x01, 0x40), MatrixNumber()};
    // Members come first for the standard top view alone. An added view also has index 0, hence
    // the test of standard_.
    if (standard_ && oldIndex_ == kTopView) {
      out_.Areas(Members(), name, matrix);
    } else {
      out_.Areas(name, matrix, Members());
    }

    // The type code moves with the version: ahead of the subtype before NX 3 and in NX 8, behind
    // the use count in NX 3, NX 5 and NX 7.
    if (version_ < kNx3) WriteU16s(out_, kRaw, {ObjectType::kView});
    if (version_ == kNx8) out_.U16(ObjectType::kView);
    WriteU16s(out_, kRaw, {kSubtype, 3});
    out_.U16(view_.useCount);
    if (version_ == kNx3) WriteU16s(out_, OldForm(), {ObjectType::kView});
    if (version_ == kNx5 || version_ == kNx7) out_.U16(ObjectType::kView);
  }

  void WriteFixedSettings() {
    // The view's own box, centre and scale are passed over here. The volume holds half extents, so
    // an x of 2 is written as -2, 2.
    const auto& [x, y, z, scale] = AskFixedViewVolume(out_.part(), oldIndex_);
    out_.Zeros(6);
    WriteF64s(out_, kRaw, {-0.0, -0.0, -0.0, -x, x, -y, y, -z, z, scale});
    out_.U8(0);
    WriteKind();
    if (version_ == kV15) out_.Raw(kV15Settings);
    if (version_ == kNx1) out_.Raw(kNx1Settings);
    if (version_ == kNx3) out_.Raw(kNx3Settings);
  }

  void WriteVolume() {
    version_ < kNx10 ? out_.U16(2, 0, 0) : out_.U32(0x00400000).U16(2, 0);
    // A centre from the caller is negated and turned to the view's axes. Any other goes out
    // unchanged, as negating would turn the -0.0 set before NX 10 into 0.0.
    out_.Point(view_.hasExtents ? view_.CenterAlongAxes(out_.segment()) : view_.center);
    const ViewBox& box = view_.box;
    out_.F64(box.xMin, box.xMax, box.yMin, box.yMax, box.zMin, box.zMax, view_.scale).U8(0);
  }

  void WriteKind() {
    out_.ClassByVersion(standard_ ? "UGS::VIEW_canned" : "UGS::VIEW_modeling");
    out_.ClassByVersion("UGS::VIEW_parametric");
  }

  void WriteProjection() {
    version_ < kNx8 ? out_.Raw(kParametersBeforeNx8) : out_.F64(1, 0, 0, 0, 0.35);
    if (version_ >= kNx10) out_.F64(0.0035);
    out_.Class(kPerspectiveClass).F64(0).U8(0).F64(0, 0).NoObject().NoClass();
  }

  void WriteDisplay() {
    const DisplayCodes codes = AskDisplayModeCodes(out_.part(), view_.displayData);
    if (version_ < kNx8) {
      out_.U32(codes.style, codes.color, codes.option).NoObject();
      out_.U16(1, 0, 0, 0, codes.first, codes.second, codes.variant).U8(1, 1);
      version_ == kNx5 ? out_.Raw(kNx5Display) : out_.Raw(kNx7Display);
      return;
    }
    out_.NoObject().U32(codes.style, codes.color, codes.option);
    out_.U16(codes.variant, codes.first, codes.second, 1, 0, 0, 0);
    if (version_ >= kNx1980) out_.U8(0);
    if (version_ >= kNx2412) out_.U8(4);
    out_.U8(1, 1).F64(0, 100, 50, 0, 0, 0);
    if (version_ < kNx1980) out_.F64(-1, -1);
    out_.Raw(kBeforeCamera);
  }

  void WriteCamera() {
    // Before NX 10 the trimetric view keeps its standard camera even when it is given another.
    if (version_ < kNx10 && standard_ && (view_.camera == nullptr || oldIndex_ == kTrimetricView)) {
      // Standard cameras stand in table order, so the instance is oldIndex_ and not the position:
      // the view at position 1 takes camera 0.
      out_.Instance(kCameraClass, oldIndex_);
    } else {
      out_.Object(view_.camera);
    }
  }

  void WriteClosing() {
    if (version_ < kNx12) {
      // The run of 0xFF grows from 10 bytes in NX 5 to 16 in NX 10; nothing lower is listed, as
      // Write has returned earlier for such versions.
      const uint32_t unsetBytes = out_.Pick({{kNx5, 10}, {kNx7, 12}, {kNx10, 16}});
      for (uint32_t i = 0; i < unsetBytes; ++i) out_.U8(0xFF);
      out_.Raw(kClosing);
      return;
    }
    out_.NoObject().U16(kNoClass, kNoClass, kNoClass).U8(0).U16(kNoClass, kNoClass, kNoClass);
    if (version_ >= kNx2412) out_.U16(kNoClass, kNoClass, kNoClass, kNoClass, kNoClass);
    out_.NoClass().NoObject().U16(0).U8(1);
    if (version_ >= kNx2412) out_.U8(0);
    out_.U16(7, 1).U8(1, 1);
  }

  RecordWriter& out_;
  const ug_ViewBase& view_;
  const int version_;
  const bool standard_;
  const int oldIndex_;  // before NX 10: the standard view whose fixed data the record has
};

}  // namespace

void ug_ViewBase::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  // The ordinal counts from 1 and the position from 0, so ordinals 1 to 8 are the standard views.
  ViewRecord(out, *this, ordinal - 1).Write();
}

}  // namespace Tessra
