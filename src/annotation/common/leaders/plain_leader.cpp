#include "annotation/common/leaders/plain_leader.h"

#include "annotation/common/leaders/leader_classes.h"
#include "annotation/common/record_blocks.h"
#include "geometry/record_pieces.h"
#include "structure/display/line_style.h"
#include "structure/display/palette.h"
#include "util/finite.h"

namespace Tessra {
namespace {

// Types 5 to 8 are 1 to 4 with one more flag.
std::array<bool, 4> ArrowheadFlags(int version, int type) {
  if (IsHalfArrow(type)) return {type >= TVX_FILLED_HALF_ARROW_1, true, false, false};
  return {type == TVX_FILLED_ARROW || type == 8,
          type == TVX_OPEN_ARROW || type == 7 || (type == TVX_FILLED_ARROW && version >= kNx10),
          type == TVX_CLEAR_ARROW || type == 6, type >= 5 && type <= 8};
}

enum class TerminatorShape { kNone, kSymbol, kDot, kDatumArrow, kArrowhead };

TerminatorShape ShapeOf(int version, int type) {
  if (type == TVX_NO_TERMINATOR) return TerminatorShape::kNone;
  if (type >= TVX_ORIGIN_SYMBOL && type <= TVX_INTEGRAL) return TerminatorShape::kSymbol;
  if (type >= TVX_DOT && type <= TVX_FILLED_BOX) return TerminatorShape::kDot;
  if (TerminatorClass(version, type) == LeaderClass::kDatumArrow) {
    return TerminatorShape::kDatumArrow;
  }
  return TerminatorShape::kArrowhead;
}

void WriteTerminatorShape(RecordWriter& out, const LeaderStyle& style, int type) {
  const TerminatorShape shape = ShapeOf(out.version(), type);
  if (shape == TerminatorShape::kNone) return;
  out.F64(0);
  if (shape == TerminatorShape::kSymbol) {
    out.U8(0).F64(style.arrowheadLength);
  } else if (shape == TerminatorShape::kDot) {
    out.U8(type == TVX_FILLED_DOT || type == TVX_FILLED_BOX).F64(style.dotDiameter);
  } else if (shape == TerminatorShape::kDatumArrow) {
    out.U8(type == TVX_FILLED_DATUM_TRIANGLE);
    out.F64(style.arrowheadLength, 60, out.inch() ? 0.5 : 14, 0).U8(0);
  } else {
    const auto flags = ArrowheadFlags(out.version(), type);
    out.U8(flags[0]).F64(style.arrowheadLength, ArrowheadDegrees(style));
    out.U8(flags[1], flags[2], flags[3]);
  }
}

void WriteChain(RecordWriter& out, const LeaderChain& chain, const LeaderStyle& style, int type) {
  out.ItemCount(chain.size());
  for (const LeaderElement& element : chain) {
    out.Class(element.className);
    if (IsHalfArrow(type) && &element == &chain.back()) {
      out.Class(LeaderClass::kByteValue).NoClass();
      out.U32(out.version() < kNx10 ? 3 : out.segment().FindOptAttIndex(kHalfArrowAttribute));
      out.U8(type == TVX_HALF_ARROW_1 || type == TVX_FILLED_HALF_ARROW_1 ? 1 : 2);
    } else {
      out.NoClass();
    }
    out.U32(0).Object(element.start).Object(element.end).U32(element.index).NoObject().U16(1);
  }
  WriteTerminatorShape(out, style, type);
}

void WriteStub(RecordWriter& out, const LeaderStyle& style) {
  const bool inComponent = out.version() >= kNx10;
  const bool allAround = style.mode == TVX_LEADER_ALL_AROUND;
  const double size = inComponent ? 3.5 * UnitFactor(out) : 3.5;

  out.Class(LeaderClass::kStub).NoClass();
  out.F64(style.stubLength, allAround ? style.secondLength : size, style.stubAngle * 180 / kPi);
  out.F64(style.stubGap, inComponent ? size : 0).U16(style.stubDirection == TVX_STUB_LEFT ? 1 : 2);
  inComponent ? out.U16(style.stubOption).U8(allAround, 0) : out.U16(allAround).U8(0);
}

}  // namespace

bool HasFiniteArrowheadDegrees(const LeaderStyle& style, int version) {
  return ShapeOf(version, style.type) != TerminatorShape::kArrowhead ||
         IsFinite(ArrowheadDegrees(style));
}

void ug_LeaderPlain::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const bool onExtension = style.mode == TVX_LEADER_DATUM_ON_EXTENSION;
  out.DisplayableOpening(*this).Areas(MatrixLink(matrix));
  out.TypeDescriptor(objectType, onExtension ? 5 : 2, 8195, 0);

  const int font = style.secondLine.lineFont;
  const int width = style.secondLine.lineWidth;
  out.DisplayBlock({color, layer, 0, MakeFontCode(font, width > 2 ? 0 : width), font, width});
  if (out.version() >= kNx12) out.U16(12000);

  const LineAttributes& line = style.firstLine;
  out.Object(origin).U16(MatchPaletteColor(part, ToVec3(line.color)), int64_t{line.lineFont} + 1);
  out.U16(MapLineWidthCode(out.version(), line.lineWidth), 0).U8(0, 0);

  if (out.version() < kNx10) {
    WriteChain(out, chain, style, style.type);
    WriteStub(out, style);
    return;
  }
  out.F64(1, 0, 0).Object(attachment).Object(extensionData).Object(component);
  if (!onExtension) out.U8(0);
  if (style.mode == TVX_LEADER_DATUM_ON_PLAIN) out.Object(datumComponent);
}

void ug_LeaderPlainComponent::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const LeaderStyle& style = leader->style;
  WriteChain(out, chain, style, type);
  if (hasStub) {
    WriteStub(out, style);
  } else {
    out.NoClass();
  }

  if (out.version() >= kNx12) out.U32(12000);
  out.U16(MatchPaletteColor(part, ToVec3(style.secondLine.color)), 1, 8);
  if (style.mode == TVX_LEADER_DATUM_ON_EXTENSION || leader->datumComponent == this) out.NoClass();
}

void ug_LeaderExtensionData::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter(part, segment).F64(0, 0).NoClass();
}

}  // namespace Tessra
