/*
 * Checks and keeps where a PMI annotation is shown, and works out from that where its text lies.
 * Setters store world positions; the layout methods map them to the axes of the plane, align the
 * text block around the origin and finally turn it by the text angle. Those taking a lettering
 * argument work on a copy from LaidOut(), so a layout can be tried before the stored lettering is
 * settled. The leader mode has to be chosen before the first leader is made.
 */
#include "annotation/pmi/parameters/display_instance.h"

#include <cmath>

#include "annotation/common/annotation_text.h"
#include "geometry/matrix.h"
#include "part/part.h"
#include "structure/views/view.h"

namespace Tessra {
namespace {

// The nine alignments, by column and row.
enum class Side { kStart, kMiddle, kEnd };  // left to right, and top to bottom

// ColumnOf() and RowOf() make sense only for numbers that pass this, so callers test it first.
constexpr bool IsAlignment(int alignment) {
  return alignment >= TVX_ALIGN_TOP_LEFT && alignment <= TVX_ALIGN_BOTTOM_RIGHT;
}
// The numbers run row by row from 1. For 6, (6 - 1) % 3 = 2 is the right column and (6 - 1) / 3 =
// 1 the middle row.
constexpr Side ColumnOf(int alignment) { return static_cast<Side>((alignment - 1) % 3); }
constexpr Side RowOf(int alignment) { return static_cast<Side>((alignment - 1) / 3); }

// How much of an extent lies to the left of, or above, an origin on that side.
constexpr double PartBefore(Side side, double extent) {
  return side == Side::kStart ? 0 : side == Side::kMiddle ? extent / 2 : extent;
}

}  // namespace

IPmiDisplayInstance::IPmiDisplayInstance(ug_part& part, int ownerKind)
    : lettering(part, ownerKind), lineArrow(part, ownerKind), part_(part), kind_(ownerKind) {}

// Before NX 8 the records keep the origin as 32-bit floats, and always the text's width.
TVX_ERROR IPmiDisplayInstance::SetOrigin(const double* point) {
  if (part_.version < kNx8 && !IsFiniteAsFloat(Triple(point))) return TVX_INVALID_DATA;
  return StorePoint(origin, point);
}

TVX_ERROR IPmiDisplayInstance::SetTextOrigin(const double* point) {
  return StorePoint(textOrigin_, point);
}

TVX_ERROR IPmiDisplayInstance::SetTextWidth(double width) {
  if (!IsFiniteAsFloat(width)) return TVX_INVALID_DATA;
  if (const TVX_ERROR error = Store(textWidth, width)) return error;
  // Set only once the width is stored, since from then on the caller's alignment and text origin
  // are honoured.
  hasTextWidth_ = true;
  return TVX_NO_ERROR;
}

TVX_ERROR IPmiDisplayInstance::SetMatrix(unsigned int matrixTag) {
  auto* found = part_.FindEntityByTag<ug_Matrix>(matrixTag);
  return StoreIf(found != nullptr, TVX_INVALID_MATRIX, matrix, found);
}

TVX_ERROR IPmiDisplayInstance::SetLeaderMode(int mode) {
  // Each leader is constructed with the mode, and the leader limit depends on it, so it is frozen
  // once one exists.
  if (!leaders.empty()) return TVX_INVALID_DATA;
  // Only notes and ID symbols have their mode checked against a range; other kinds pass theirs on
  // to be stored.
  if (IsNoteKind(kind_) || kind_ == KindCode::kPmiIdSymbol) {
    const int last = IsNoteKind(kind_) ? TVX_LEADER_ALL_AROUND : TVX_LEADER_WITHOUT_STUB;
    if (mode < TVX_LEADER_PLAIN || mode > last) return TVX_INVALID_DATA;
  }
  return Store(leaderMode, mode);
}

// A datum on an extension line takes one leader in every version. Otherwise the limit is 8 until
// the version that makes leaders objects of their own: NX 10 for a datum on a plain leader, NX 8
// for the other modes.
size_t IPmiDisplayInstance::LeaderLimit() const {
  if (leaderMode == TVX_LEADER_DATUM_ON_EXTENSION) return 1;
  const int unlimitedFrom = leaderMode == TVX_LEADER_DATUM_ON_PLAIN ? kNx10 : kNx8;
  return part_.version < unlimitedFrom ? 8 : SIZE_MAX;
}

TVX_ERROR IPmiDisplayInstance::CreateLeader(TVX_AnnotationLeader*& leader) {
  if (leaders.size() >= LeaderLimit()) return TVX_TOO_MANY_LEADERS;
  return part_.Query([&] {
    // The caller keeps this pointer. Each leader is allocated separately, so it stays valid when
    // the vector grows.
    leader = leaders.emplace_back(std::make_unique<IAnnoationLeader>(part_, leaderMode)).get();
    return TVX_NO_ERROR;
  });
}

TVX_ERROR IPmiDisplayInstance::AskLetteringPreferences(TVX_AnnotationTextPreferences*& settings) {
  settings = &lettering;
  return TVX_NO_ERROR;
}

TVX_ERROR IPmiDisplayInstance::AskLineArrowPreferences(
    TVX_AnnotationLineArrowPreferences*& settings) {
  settings = &lineArrow;
  return TVX_NO_ERROR;
}

bool IPmiDisplayInstance::DrawsLeadersWithLines() const {
  return part_.version < (HasDatumLeaders() ? kNx10 : kNx8);
}

// Looked up anew at each call, so results taken before the matrix is set may differ from later
// ones.
const ug_Matrix& IPmiDisplayInstance::Plane() const {
  return matrix != nullptr ? *matrix : MatrixOf(part_.MainSegment(), GetWorkView(part_));
}

Vec3 IPmiDisplayInstance::GetOriginInPlane() const {
  const ug_Matrix& plane = Plane();
  return MapToAxes(plane.xAxis, plane.yAxis, origin);
}

Vec3 IPmiDisplayInstance::PlanePosition(const Vec3& point) const {
  const ug_Matrix& plane = Plane();
  const Vec3 foot = ProjectPointOnPlane(plane.xAxis, plane.yAxis, origin, point);
  return MapToAxes(plane.xAxis, plane.yAxis, foot);
}

std::array<double, 4> IPmiDisplayInstance::TextBoxWith(
    const IAnnoatationLetteringSettings& laidOut) const {
  const auto [x, y, z] = GetOriginInPlane();
  // Without a known alignment the box shrinks to the origin itself.
  if (!IsAlignment(laidOut.alignment)) return {x, y, x, y};

  const double height = laidOut.GetTextHeight();
  const double left = PartBefore(ColumnOf(laidOut.alignment), textWidth);
  const double above = PartBefore(RowOf(laidOut.alignment), height);
  // With the origin at (10, 20), a width of 8, a height of 4 and middle alignment both ways, left
  // is 4 and above is 2, which gives {6, 18, 14, 22}.
  return {x - left, y - (height - above), x + (textWidth - left), y + above};
}

Vec3 IPmiDisplayInstance::AlignedTextOrigin(const IAnnoatationLetteringSettings& laidOut,
                                            size_t lineCount) const {
  const auto [x, y, z] = GetOriginInPlane();
  if (!IsAlignment(laidOut.alignment)) return {x, y, z};

  const double left = x - PartBefore(ColumnOf(laidOut.alignment), textWidth);
  const double firstLine = laidOut.GetDerivedHeight();
  const Side row = RowOf(laidOut.alignment);
  // A note of one line is placed by that line, whatever height the caller gave it.
  if (IsNoteKind(kind_) && lineCount == 1) {
    return {left, y - (firstLine - PartBefore(row, firstLine)), z};
  }
  // Goes up to the top of the block, then down by one line to the foot of the first. With a height
  // of 10, a line of 3 and a middle row, that is y + 5 - 3 = y + 2.
  return {left, y + PartBefore(row, laidOut.GetTextHeight()) - firstLine, z};
}

Vec3 IPmiDisplayInstance::ComputeTextOrigin(size_t lineCount) {
  // This changes the stored lettering, unlike TextOriginWith(), which leaves everything as it is.
  SettleAlignment();
  return TextOriginWith(lettering, lineCount);
}

IAnnoatationLetteringSettings IPmiDisplayInstance::LaidOut(std::optional<size_t> lineCount) const {
  IAnnoatationLetteringSettings laidOut = lettering;
  if (lineCount) laidOut.ComputeTextBlockHeight(*lineCount);
  if (!hasTextWidth_) laidOut.alignment = TVX_ALIGN_BOTTOM_LEFT;
  return laidOut;
}

bool IPmiDisplayInstance::FitsInFloats(const IAnnoatationLetteringSettings& laidOut) const {
  const TextLettering text = laidOut.GetLettering();
  return (part_.version >= kNx8 || IsFiniteAsFloat(origin)) &&
         IsFiniteAsFloat(TextBoxWith(laidOut)) &&
         IsFiniteAsFloat(ExtentOfLayout({.planePosition = GetOriginInPlane(),
                                         .position = {},
                                         .width = textWidth,
                                         .lettering = text,
                                         .textCode = 0}));
}

Vec3 IPmiDisplayInstance::TextOriginWith(const IAnnoatationLetteringSettings& laidOut,
                                         size_t lineCount) const {
  const Vec3 center = GetOriginInPlane();
  // The caller's text origin counts only when the width is known as well; otherwise the position
  // follows from the alignment.
  const auto [x, y, z] = hasTextWidth_ && textOrigin_
                             ? MapToAxes(Plane().xAxis, Plane().yAxis, *textOrigin_)
                             : AlignedTextOrigin(laidOut, lineCount);
  if (laidOut.textAngle == 0) return {x, y, center[2]};

  const double cos = std::cos(laidOut.textAngle);
  const double sin = std::sin(laidOut.textAngle);
  const double dx = x - center[0];
  const double dy = y - center[1];
  // Turns the text's start around the annotation's origin, by an angle in radians. An offset of
  // (2, 0) turned by a quarter becomes (0, 2). The third coordinate is the origin's, so the text
  // stays in the annotation's plane.
  return {center[0] + cos * dx - sin * dy, center[1] + sin * dx + cos * dy, center[2]};
}

Vec3 MoveAlongStub(Vec3 point, int direction, double distance) {
  switch (direction) {
    case TVX_STUB_LEFT: point[0] -= distance; break;
    case TVX_STUB_RIGHT: point[0] += distance; break;
    case TVX_STUB_DOWN: point[1] -= distance; break;
    case TVX_STUB_UP: point[1] += distance; break;
  }
  return point;
}

}  // namespace Tessra
