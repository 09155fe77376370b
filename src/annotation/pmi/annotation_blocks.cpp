#include "annotation/pmi/annotation_blocks.h"

#include <algorithm>
#include <cmath>

#include "annotation/common/record_blocks.h"
#include "annotation/pmi/parameters/display_instance.h"
#include "structure/display/line_style.h"
#include "util/finite.h"

namespace Tessra {
namespace {

constexpr AreaHeader kIdSymbolBlockHeader = AreaHeader::Word(0x002B4A62);  // PBIDS4
constexpr AreaHeader kFrameBlockHeader = AreaHeader::Word(0x002F4A42);     // PBFPS4

constexpr double kTolerance = 0.0508;

// The shape of a terminator, by its TVX_LEADER_TYPE.
int ArrowShape(int type) {
  static constexpr int kShapes[] = {1,  8, 2, 1,  9,  10, 11, 9,  6,  5, 3,
                                    12, 4, 4, 13, 13, 14, 15, 14, 15, 7, 7};
  static_assert(std::size(kShapes) == TVX_FILLED_DATUM_TRIANGLE);
  return type >= 1 && type <= std::ssize(kShapes) ? kShapes[type - 1] : 1;
}

// From NX 8 the blocks of settings know fewer shapes.
int SettingsArrowShape(int type, int version) {
  const bool dropped = (type >= TVX_NO_TERMINATOR && type <= TVX_INTEGRAL) || type == TVX_BOX ||
                       type == TVX_FILLED_BOX;
  return dropped && version >= kNx8 ? 1 : ArrowShape(type);
}

constexpr uint32_t kFilled = 1;
constexpr uint32_t kOutlined = 2;

uint32_t FillOf(int type) {
  switch (type) {
    case TVX_FILLED_ARROW:
    case 8:  // its second form
    case TVX_FILLED_DOT:
    case TVX_FILLED_BOX:
    case TVX_FILLED_HALF_ARROW_1:
    case TVX_FILLED_HALF_ARROW_2:
    case TVX_FILLED_DATUM_TRIANGLE: return kFilled;
    default: return kOutlined;
  }
}

Vec3 StubEnd(const IPmiDisplayInstance& display, const IAnnoationLeader& leader) {
  return MoveAlongStub(display.PlanePosition(leader.startPoint), leader.stubDirection,
                       leader.stubLength + display.lineArrow.stubGap);
}

// In the plane, from 0 to 2 pi; 0 when the points coincide.
double DirectionFromTo(const Vec3& from, const Vec3& to) {
  double dx = to[0] - from[0];
  double dy = to[1] - from[1];
  // Points far apart: the halves of their coordinates differ by a finite amount.
  if (!std::isfinite(dx) || !std::isfinite(dy)) {
    dx = to[0] / 2 - from[0] / 2;
    dy = to[1] / 2 - from[1] / 2;
  }
  if (dx == 0 && dy == 0) return 0;
  if (!std::isnormal(dx * dx + dy * dy) && std::isfinite(dx) && std::isfinite(dy)) {
    // The squares overflow or underflow. A power of two scales the differences exactly, and only
    // their ratio matters.
    const int exponent = std::ilogb(std::max(std::abs(dx), std::abs(dy)));
    dx = std::scalbn(dx, -exponent);
    dy = std::scalbn(dy, -exponent);
  }
  const double length = std::sqrt(dx * dx + dy * dy);

  const double ux = dx / length;
  const double uy = dy / length;
  const double angle = std::acos(std::clamp(ux / std::sqrt(ux * ux + uy * uy), -1.0, 1.0));
  return uy < 0 ? kTwoPi - angle : angle;
}

// The settings are those of the first leader, or of a new one when there is none.
IAnnoationLeader FirstLeader(RecordWriter& out, const IPmiDisplayInstance& display) {
  return display.leaders.empty() ? IAnnoationLeader(out.part(), TVX_LEADER_PLAIN)
                                 : *display.leaders.front();
}

// A block has a word for each of thirteen leaders, however many there are.
void WriteLeaderSlots(RecordWriter& out, size_t used) {
  for (size_t slot = 0; slot < 13; ++slot) out.U32(slot < used);
}

int OutlineWidth(RecordWriter& out, const IPmiDisplayInstance& display) {
  return MapLineWidthCode(out.version(), display.lineAttributes.lineWidth) + 1;
}

}  // namespace

size_t CountArrowBlocks(const IPmiDisplayInstance& display) {
  return display.leaders.size() + (display.leaderMode == TVX_LEADER_DATUM_ON_PLAIN ? 1 : 0);
}

void WriteArrowBlocks(RecordWriter& out, const IPmiDisplayInstance& display) {
  const IAnnoatationLineArrowSettings& settings = display.lineArrow;
  if (display.leaderMode == TVX_LEADER_DATUM_ON_PLAIN) {
    const IAnnoationLeader& first = *display.leaders.front();
    const Vec3 triangle = display.PlanePosition(first.fourthPoint);
    const bool filled = first.type == TVX_FILLED_ARROW || first.type == TVX_FILLED_DOT;
    WriteArrowBlock(out, {triangle[0], triangle[1], 1.5707963267948966, kTolerance,
                          1.0471975511965979, settings.arrowheadLength,
                          ArrowShape(TVX_DATUM_TRIANGLE), filled ? kFilled : kOutlined});
  }
  for (const auto& leader : display.leaders) {
    const Vec3 tip = display.PlanePosition(leader->endPoint);
    const Vec3 next = leader->vertices.empty() ? StubEnd(display, *leader)
                                               : display.PlanePosition(leader->vertices.back());
    WriteArrowBlock(
        out, {tip[0], tip[1], DirectionFromTo(tip, next), kTolerance, settings.arrowheadAngle,
              settings.dotDiameter, ArrowShape(leader->type), FillOf(leader->type)});
  }
}

bool ArrowBlocksAreFinite(const IPmiDisplayInstance& display) {
  const IAnnoationLeader& first = *display.leaders.front();
  if (display.leaderMode == TVX_LEADER_DATUM_ON_PLAIN &&
      !IsFinite(display.PlanePosition(first.fourthPoint))) {
    return false;
  }
  if (display.leaderMode == TVX_LEADER_ALL_AROUND && !IsFinite(StubEnd(display, first))) {
    return false;
  }
  return std::ranges::all_of(display.leaders, [&](const auto& leader) {
    return IsFinite(display.PlanePosition(leader->endPoint)) &&
           IsFinite(leader->vertices.empty() ? StubEnd(display, *leader)
                                             : display.PlanePosition(leader->vertices.back()));
  });
}

void WriteAllAroundBlock(RecordWriter& out, const IPmiDisplayInstance& display,
                         const ug_entity* arc) {
  const Vec3 center = StubEnd(display, *display.leaders.front());
  out.Class("UGS::ARCBK").F64(center[0], center[1], display.lineArrow.secondLength * 0.5);
  out.Object(arc).U32(5, 3);
}

void WriteNoteBlock(RecordWriter& out, const IPmiDisplayInstance& display, uint16_t color) {
  const IAnnoatationLetteringSettings& lettering = display.lettering;
  out.Header(kNoteBlockHeader).Class("UGS::PBNOT3").F64(lettering.characterSize);
  out.F64(out.inch() ? 0.002 : kTolerance, 0.523599, out.inch() ? 0.04 : 1.5);
  out.U32(lettering.alignment, lettering.integerOption1, 1, color, 1, 3);
}

void WriteLabelBlock(RecordWriter& out, const IPmiDisplayInstance& display, uint16_t color) {
  const IAnnoatationLineArrowSettings& settings = display.lineArrow;
  const IAnnoationLeader& leader = *display.leaders.front();
  const int option = display.lettering.integerOption1;
  int justification = option == 1 ? 5 : option == 2 ? 6 : 7;
  if (display.noteOption == 1 || display.noteOption == 2) justification += 4 * display.noteOption;

  out.Header(kLabelBlockHeader).Class("UGS::PBLBL4");
  out.F64(settings.arrowheadLength, leader.stubLength, settings.stubGap, kTolerance);
  out.F64(settings.arrowheadAngle, settings.dotDiameter);
  out.U32(display.lettering.alignment, justification, 3);
  out.U32(SettingsArrowShape(leader.type, out.version()), std::min(leader.stubDirection, 2));
  out.U32(2, display.leaders.size());
  WriteLeaderSlots(out, out.version() < kNx8 ? display.leaders.size() : 0);
  out.U32(leader.type == TVX_FILLED_DATUM_TRIANGLE ? kOutlined : FillOf(leader.type), color, 1);
}

void WriteIdSymbolBlock(RecordWriter& out, const IPmiDisplayInstance& display, uint16_t color) {
  const IAnnoatationLineArrowSettings& settings = display.lineArrow;
  const IAnnoationLeader leader = FirstLeader(out, display);

  out.Header(kIdSymbolBlockHeader).Class("UGS::PBIDS4");
  out.F64(settings.arrowheadLength, leader.stubLength, kTolerance * UnitFactor(out));
  out.F64(settings.arrowheadAngle, settings.dotDiameter);
  out.U32(display.lettering.alignment, OutlineWidth(out, display));
  out.U32(SettingsArrowShape(leader.type, out.version()), 2, 2, 2, display.leaders.size());
  WriteLeaderSlots(out, 1);
  out.U32(FillOf(leader.type), color, display.lineAttributes.lineFont + 1u);
}

void WriteFrameBlock(RecordWriter& out, const IPmiDisplayInstance& display, uint16_t color) {
  const IAnnoatationLineArrowSettings& settings = display.lineArrow;
  const IAnnoationLeader leader = FirstLeader(out, display);

  out.Header(kFrameBlockHeader).Class("UGS::PBFPS4");
  out.F64(settings.arrowheadLength, leader.stubLength, 0, kTolerance * UnitFactor(out));
  out.F64(settings.arrowheadAngle, settings.dotDiameter);
  out.U32(display.lettering.alignment, OutlineWidth(out, display));
  out.U32(SettingsArrowShape(leader.type, out.version()), leader.stubDirection);

  // Leaders that are objects of their own are not counted here.
  const size_t count = display.DrawsLeadersWithLines() ? display.leaders.size() : 0;
  if (!display.DrawsLeadersWithLines()) {
    out.U32(1, 0);
  } else if (display.HasDatumLeaders()) {
    out.U32(display.leaderMode + 1, 0);
  } else {
    out.U32(2, 2);
  }
  WriteLeaderSlots(out.U32(count), count);
  out.U32(FillOf(leader.type), color, display.lineAttributes.lineFont + 1u);
}

}  // namespace Tessra
