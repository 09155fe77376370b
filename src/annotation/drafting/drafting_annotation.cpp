/*
 * Measures a drafting text, ties it to the work view and writes the parts of the record that its
 * annotation needs. FitsDraftingRecord tests the width and the box beforehand and changes nothing.
 * Place then creates the text and origin objects and keeps the width, the origin and the view's
 * index, which the Write methods and ViewLink rely on, so it has to run before them. The box is
 * worked out again at writing, from the same functions as in the test.
 */
#include "annotation/drafting/drafting_annotation.h"

#include <algorithm>
#include <cmath>

#include "annotation/common/annotation_origin.h"
#include "annotation/common/annotation_text.h"
#include "annotation/common/caller_parms.h"
#include "annotation/common/record_blocks.h"
#include "geometry/matrix.h"
#include "structure/display/palette.h"
#include "structure/views/view.h"
#include "util/finite.h"

namespace Tessra {
namespace {

// What follows the link to the origin point before NX 10: links that lead nowhere, and floats that
// stay little-endian in any part.
constexpr auto kLinksNx1 = Hex<30>(
    "FF FF FF FF FF FF FF FF FF FF 00 00 00 00 00 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF");
constexpr auto kLinksNx3 = Hex<30>(
    "FF FF FF FF FF FF FF FF FF FF 00 00 00 00 00 00 00 00 FF FF FF FF 00 00 00 00 FF FF FF FF");
constexpr auto kLinksNx5 = Hex<57>(
    "FF FF FF FF FF FF FF FF FF FF FF FF FF FF "
    "00 00 00 00 00 00 00 00 00 00 00 3F 00 00 00 00 00 00 00 3F 00 00 00 00 "
    "FF FF FF FF FF FF FF FF 00 00 00 00 00 00 00 FF FF FF FF");
constexpr auto kLinksNx7 = Hex<62>(
    "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF "
    "00 00 00 00 00 00 00 3F 00 00 00 00 00 00 00 3F 00 00 00 00 00 00 00 00 "
    "FF FF FF FF 00 00 00 00 FF FF FF FF 00 00 00 00 FF FF FF FF");
constexpr auto kLinksNx8 = Hex<62>(
    "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF "
    "00 00 00 00 00 00 00 00 00 00 00 3F 00 00 00 00 00 00 00 3F 00 00 00 00 00 00 80 3F "
    "00 00 00 00 FF FF FF FF FF FF FF FF 00 00 00 00");

// Only a text that is aligned left is measured; the others reach from their position to the
// origin, or as far again.
double TextWidth(const TVX_ANNOTATION_TextParms& text, std::span<const std::string> lines,
                 const Vec3& origin) {
  // The result can be negative, as when the origin lies to the left of the position of a centred
  // text, so both callers take its absolute value.
  switch (text.alignment) {
    case TVX_ALIGN_TOP_LEFT:
    case TVX_ALIGN_MIDDLE_LEFT:
    case TVX_ALIGN_BOTTOM_LEFT: {
      double longest = 0;
      for (const auto& line : lines) longest = std::max(longest, static_cast<double>(line.size()));
      // One gap fewer than there are characters: a longest line of 5 with a gap of 0.5 and a width
      // of 3.5 gives 4 * 0.5 + 5 * 3.5 = 19.5. The length of a line is its number of bytes.
      return (longest - 1) * text.characterGap + longest * text.characterWidth;
    }
    case TVX_ALIGN_TOP_CENTER:
    case TVX_ALIGN_MIDDLE_CENTER:
    // The origin is taken as the middle here and as the right end below: from position 10 to
    // origin 16 the width is 12 for a centred text and 6 for one aligned right.
    case TVX_ALIGN_BOTTOM_CENTER: return 2 * (origin[0] - text.position[0]);
    case TVX_ALIGN_TOP_RIGHT:
    case TVX_ALIGN_MIDDLE_RIGHT:
    case TVX_ALIGN_BOTTOM_RIGHT: return origin[0] - text.position[0];
    default: return 0;
  }
}

// Left, bottom, right and top.
std::array<double, 4> BoxAround(const TVX_ANNOTATION_TextParms& text, double textWidth,
                                BoxStart start) {
  // The right and top edges come from the first line's position, whereas the caller's start sets
  // the left and bottom ones.
  return {start.left, start.bottom, text.position[0] + textWidth,
          text.position[1] + text.characterHeight};
}

}  // namespace

BoxStart NoteBoxStart(const TVX_ANNOTATION_TextParms& text) {
  const double lineSpacing = text.characterHeight + text.lineGap;
  // The bottom is the position of the last line: with three lines, a height of 3.5 and a gap of 1,
  // it lies 2 * 4.5 = 9 below the first.
  return {text.position[0], text.position[1] - (text.lineCount - 1) * lineSpacing};
}

BoxStart LabelBoxStart(const TVX_ANNOTATION_ArrowParms& firstArrow) {
  return {firstArrow.position[0], firstArrow.position[1]};
}

bool FitsDraftingRecord(int version, const TVX_ANNOTATION_TextParms& text, const Vec3& origin,
                        BoxStart start) {
  const double textWidth = std::abs(TextWidth(text, LinesOf(text), origin));
  // The box is written in 32-bit floats in every generation, the origin only before NX 8. An
  // origin coordinate of 1e39 is finite as a double but not as a float, so it fails for those
  // older parts whatever the box is.
  return IsFinite(textWidth) && IsFiniteAsFloat(BoxAround(text, textWidth, start)) &&
         (version >= kNx8 || IsFiniteAsFloat(origin));
}

void DraftingAnnotation::Place(OmSegment& segment, const TVX_ANNOTATION_TextParms& text,
                               const Vec3& origin, ug_Matrix& matrix) {
  matrix.AddReference();
  matrix_ = &matrix;
  GetWorkView(segment.part).AddMember(*this);
  viewIndex_ = segment.part.workViewIndex;

  // The width has to be measured before the lines are moved into the text object, because text_ is
  // kept without them.
  std::vector<std::string> lines = LinesOf(text);
  text_ = WithoutLines(text);
  textWidth_ = std::abs(TextWidth(text, lines, origin));
  textObject_ = &CreateDraftingMainText(segment, std::move(lines));
  origin_ = origin;
  originPoint_ = &CreateDraftingOrigin(segment, origin);
}

void DraftingAnnotation::WriteOpening(RecordWriter& out) {
  // The palette colour is settled before the first field is written, and an explicit colour is
  // left alone.
  if (!explicitColor) SetColor(NearestPaletteColor(out.part(), ToVec3(text_.color)));
  out.DisplayableOpening(*this);
}

// Before NX 10 the first view is written last, and the others move up.
OneLinkArea DraftingAnnotation::ViewLink(const OmSegment& segment) const {
  const OmClassRecord& views = ViewClass(segment);
  int position = viewIndex_;
  // With four views, the indices 0, 1, 2 and 3 become the positions 3, 0, 1 and 2. From NX 10 the
  // index is the position.
  if (segment.version < kNx10) position = (position == 0 ? views.GetInstanceCount() : position) - 1;
  return {kViewLinkHeader, ObjectNumberOf(views.GetInstance(position))};
}

void DraftingAnnotation::WriteText(RecordWriter& out) const {
  WriteTextBlock(
      out, {ToVec3(text_.position), textWidth_, LetteringOf(text_), textObject_, 1, SignedColor()});
}

void DraftingAnnotation::WriteFields(RecordWriter& out, const Fields& fields) const {
  const int version = out.version();
  out.TypeDescriptor(objectType, fields.recordSubtype, descriptorWord, 0).DisplayBlock(*this);
  if (version >= kNx5) out.U16(version >= kNx12 ? fields.schemaNumber : 21);
  if (version == kNx3) out.U16(0);
  if (version < kNx7) out.U8(0);

  // The link to the origin point is written while the argument is evaluated, so it comes ahead of
  // everything that WriteLinks adds.
  WriteLinks(out.Object(originPoint_), fields.ratio);
  const auto [x, y, z] = origin_;
  // From NX 8 an empty link follows the origin; before that the three floats stand alone, as the
  // links already include what is needed.
  version >= kNx8 ? out.Point(origin_).NoObject() : out.F32(x, y, z);

  const auto [left, bottom, right, top] = BoxAround(text_, textWidth_, fields.start);
  out.F32(left, bottom, right, top);
  out.U16(1).NoClass();

  if (version >= kNx12) out.F64(0, 1);
  out.Zeros(out.Pick({{kNx1, 3}, {kNx10, 12}, {kNx12, 4}, {kNx2412, 5}}));
}

void DraftingAnnotation::WriteLinks(RecordWriter& out, float ratio) const {
  // The older generations get a fixed run of bytes and return, so the ratio has no effect on them.
  // Any version not listed goes on to the form below, where the ratio is the seventh float.
  switch (out.version()) {
    case kNx1: out.Raw(kLinksNx1); return;
    case kNx3: out.Raw(kLinksNx3); return;
    case kNx5: out.Raw(kLinksNx5); return;
    case kNx7: out.Raw(kLinksNx7); return;
    case kNx8: out.Raw(kLinksNx8); return;
  }
  out.NoClass().U32(kNoObject, kNoObject, kNoObject, kNoObject, kNoObject);
  WriteSymbolSettings(out);
  if (out.version() >= kNx12) out.NoObject();
  out.F32(0, 0, 0.5, 0, 0.5, 0, ratio, 0).NoObject().NoObject().U32(0);
  if (out.version() >= kNx12) out.U32(6).Zeros(5);
}

}  // namespace Tessra
