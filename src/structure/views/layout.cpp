#include "structure/views/layout.h"

#include "structure/views/view_fields.h"

namespace Tessra {
namespace {

using enum FieldForm;

constexpr int kLayoutType = 61;
constexpr std::string_view kBaseClass = "UGS::LAYOUT_base";
constexpr std::string_view kCannedClass = "UGS::LAYOUT_canned";

// The name, then the type descriptor and the number of views; "!DRAWING", which has none, to its
// end.
// clang-format off
constexpr auto kModelV15 = Hex<29>(
    "03 07 00 00 00 21 4D 4F 44 45 4C 00 01 00 00 00 "
    "3D 00 01 00 03 00 01 00 01 01 00 00 00");
constexpr auto kModelNx3 = Hex<29>(
    "03 07 00 00 00 21 4D 4F 44 45 4C 00 01 00 00 00 "
    "00 00 03 00 01 00 3D 00 01 01 00 00 00");
constexpr auto kModelNx8 = Hex<29>(
    "03 07 00 00 00 21 4D 4F 44 45 4C 00 01 00 00 00 "
    "3D 00 00 00 03 00 01 00 01 01 00 00 00");
constexpr auto kDrawingV15 = Hex<35>(
    "03 09 00 00 00 21 44 52 41 57 49 4E 47 00 01 00 00 00 "
    "3D 00 01 00 03 00 00 00 00 00 FF FF FF FF 01 00 00");
constexpr auto kDrawingNx3 = Hex<35>(
    "03 09 00 00 00 21 44 52 41 57 49 4E 47 00 01 00 00 00 "
    "00 00 03 00 00 00 3D 00 00 00 FF FF FF FF 01 00 01");
constexpr auto kDrawingNx8 = Hex<35>(
    "03 09 00 00 00 21 44 52 41 57 49 4E 47 00 01 00 00 00 "
    "3D 00 00 00 03 00 00 00 00 00 FF FF FF FF 01 00 01");
// clang-format on

// The screen runs from -kEdge to kEdge both ways.
constexpr double kEdge = 32000;

// A rectangle of the screen and the position of the view that it shows.
struct Pane {
  double left;
  double right;
  double bottom;
  double top;
  int view;
};

struct CannedLayout {
  std::string_view name;
  std::vector<Pane> panes;
};

CannedLayout CannedLayoutAt(const OmSegment& segment, int ordinal) {
  const double third = segment.version == kV15 ? 10666.666666666666 : 10666;
  const int lastView = ViewClass(segment).GetInstanceCount() - 1;
  // clang-format off
  switch (ordinal) {
    case 1:  return {"L1", {{-kEdge, kEdge, -kEdge, kEdge, WorkViewPlace(segment)}}};
    case 2:  return {"L2", {{-kEdge, 0, -kEdge, kEdge, 1}, {0, kEdge, -kEdge, kEdge, 2}}};
    case 3:  return {"L3", {{-kEdge, kEdge, 0, kEdge, 0}, {-kEdge, kEdge, -kEdge, 0, 1}}};
    case 4:  return {"L4", {{-kEdge, 0, 0, kEdge, 0}, {-kEdge, 0, -kEdge, 0, 1},
                            {0, kEdge, -kEdge, 0, 2}, {0, kEdge, 0, kEdge, 6}}};
    default: return {"L6", {{-kEdge, -third, 0, kEdge, lastView}, {-kEdge, -third, -kEdge, 0, 5},
                            {-third, third, 0, kEdge, 0},         {-third, third, -kEdge, 0, 1},
                            {third, kEdge, 0, kEdge, 6},          {third, kEdge, -kEdge, 0, 2}}};
  }
  // clang-format on
}

// The positions of the two LAYOUT_base instances.
int DrawingPosition(int version) { return version == kNx7 ? 1 : 0; }
int ModelPosition(int version) { return 1 - DrawingPosition(version); }

uint32_t NumberOf(const OmSegment& segment, std::string_view ugsName, int position) {
  return segment.FindObjectNumber(segment.ClassName(ugsName), position);
}

void WriteOpening(RecordWriter& out, uint32_t link) {
  out.Opening(link);
  if (out.version() >= kNx3) out.OptionalValueHeader();
}

void WritePane(RecordWriter& out, FieldForm form, const Pane& pane) {
  out.ClassByVersion("UGS::LAYOUT_member_view");
  WriteF64s(out, form, {pane.left, pane.right, pane.bottom, pane.top});
  out.U32(NumberOf(out.segment(), kViewClass, pane.view));
}

// The last word of the type descriptor of "L1".
int SingleViewUseCount(const OmSegment& segment) {
  if (segment.version == kV15) {
    return segment.FindClassIndexLoose("ES_part_attribute") -
           segment.FindClassIndexLoose("OM_save_audit_trail_entry") - 1;
  }
  return segment.version >= kNx3 &&
         segment.FindClassRecordByVersion("UGS::Solid::Body", "SOLID_body") == nullptr;
}

}  // namespace

int WorkViewPlace(const OmSegment& segment) {
  const int index = segment.part.workViewIndex;
  return (index != 0 ? index : ViewClass(segment).GetInstanceCount()) - 1;
}

void ug_LayoutBase::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  const int version = out.version();
  const bool model = ordinal - 1 == ModelPosition(version);

  // Before NX 10 the ring runs through the canned layouts, "!DRAWING" and "!MODEL".
  const uint32_t next = model ? NumberOf(segment, kCannedClass, 0)
                              : NumberOf(segment, kBaseClass, ModelPosition(version));
  WriteOpening(out, version < kNx10 ? next : nextInRing);
  out.AreaEntry(AreaItem::kSubRecord, 1).NoClass();
  out.Raw({0x66, 0x01, 0x07, 0x00}).ClassByVersion("UGS::NAMREC");

  if (!model) {
    out.Raw(version < kNx3 ? kDrawingV15 : version < kNx8 ? kDrawingNx3 : kDrawingNx8);
    return;
  }
  out.Raw(version < kNx3 ? kModelV15 : version < kNx8 ? kModelNx3 : kModelNx8);
  WritePane(out, kRaw, {-kEdge, kEdge, -kEdge, kEdge, 0});
  out.U8(0).U32(NumberOf(segment, kViewClass, 0)).U16(1).U8(0);
}

ug_LayoutCan::ug_LayoutCan() { objectType = kLayoutType; }

void ug_LayoutCan::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  const auto& [name, panes] = CannedLayoutAt(segment, ordinal);
  const bool single = panes.size() == 1;
  const FieldForm form = out.version() == kV15 ? kRaw : kTyped;

  const uint32_t next = NumberOf(segment, kCannedClass, ordinal);
  WriteOpening(out, next != kNoObject
                        ? next
                        : NumberOf(segment, kBaseClass, DrawingPosition(out.version())));
  out.Areas(NameRecordArea{name, form, form});

  const int useCount = single ? SingleViewUseCount(segment) : 0;
  if (form == kRaw) {
    WriteU16s(out, kRaw, {kLayoutType, 1, 3});
    out.U16(useCount);
  } else {
    out.TypeDescriptor(kLayoutType, 1, 3, useCount);
  }

  out.U8(1);
  WriteU32s(out, form, {panes.size()});
  for (const Pane& pane : panes) WritePane(out, form, pane);

  // Only "L1" has a cache.
  out.U8(single);
  if (single) {
    WriteU32s(out, form, {1});
    out.U32(NumberOf(segment, "UGS::LAYOUT_layout_cache", 0));
  }
  out.U32(NumberOf(segment, kViewClass, panes.front().view));
  WriteU16s(out, panes.size() <= 2 ? form : kTyped, {1});
  out.U8(0);
}

}  // namespace Tessra
