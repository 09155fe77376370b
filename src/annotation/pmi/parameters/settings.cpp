/*
 * Checks the text and arrow settings and derives the heights of a text block from them. The
 * owner's kind chooses the rule: notes and labels stack lines, datums and feature control frames
 * stack framed rows, and other kinds fall back on the character size. The heights have to be
 * computed before GetLettering gathers the values, since it reads the stored height as it stands.
 */
#include "annotation/pmi/parameters/settings.h"

#include "part/part.h"
#include "structure/display/fonts.h"

namespace Tessra {
namespace {

// NaN fails both comparisons, so it is refused together with zero, negative numbers and infinity.
constexpr bool IsValidSize(double value) { return value > 0 && value <= 1e19; }

}  // namespace

// The two heights copy characterSize, which works because it is declared before them in the class.
IAnnoatationLetteringSettings::IAnnoatationLetteringSettings(ug_part& part, int ownerKind)
    : kind(ownerKind),
      characterSize(part.inch ? 0.125 : 3.5),
      secondaryHeight(characterSize),
      part_(part),
      textHeight_(characterSize) {}

TVX_ERROR IAnnoatationLetteringSettings::SetFont(int fontIndex) {
  return part_.Query([&] {
    return StoreIf(IsValidFontIndex(part_, fontIndex), TVX_INVALID_DATA, font, fontIndex);
  });
}

TVX_ERROR IAnnoatationLetteringSettings::SetCharacterSize(double size) {
  if (!IsValidSize(size)) return TVX_INVALID_DATA;
  // The height of the text block is not touched here. For a note or a framed kind it follows at
  // the next ComputeTextBlockHeight.
  characterSize = secondaryHeight = size;
  return TVX_NO_ERROR;
}

TVX_ERROR IAnnoatationLetteringSettings::SetTextHeight(double height) {
  if (!IsNoteKind(kind)) return TVX_NOT_APPLICABLE;
  if (!IsValidSize(height)) return TVX_INVALID_DATA;
  // Keeps ComputeTextBlockHeight from replacing the caller's height.
  textHeightFixed_ = true;
  return Store(textHeight_, height);
}

TVX_ERROR IAnnoatationLetteringSettings::SetPositiveValue1(double value) {
  return StoreIf(IsValidSize(value), TVX_INVALID_DATA, positiveValue1, value);
}

TVX_ERROR IAnnoatationLetteringSettings::SetPositiveValue2(double value) {
  return StoreIf(IsValidSize(value), TVX_INVALID_DATA, positiveValue2, value);
}

TVX_ERROR IAnnoatationLetteringSettings::SetTextAngle(double angle) {
  return StoreIf(part_.version >= kNx8 && IsNoteKind(kind), TVX_NOT_SUPPORTED, textAngle, angle);
}

TVX_ERROR IAnnoatationLetteringSettings::SetFrameHeightFactor(double factor) {
  return StoreIf(factor >= 1 && IsValidSize(factor), TVX_INVALID_DATA, frameHeightFactor, factor);
}

double IAnnoatationLetteringSettings::GetTextHeight() const {
  // For the remaining kinds the stored height counts once it has been fixed, and until then one
  // character's height is used.
  return IsNoteKind(kind) || IsFramed() || textHeightFixed_ ? textHeight_ : characterSize;
}

double IAnnoatationLetteringSettings::GetDerivedHeight() const {
  // Half the frame plus half a character, which is the foot of text centred in its row. With size
  // 3.5 and factor 2 the row is 7 high and the foot lies 3.5 + 1.75 = 5.25 below its top.
  return IsFramed() ? characterSize * frameHeightFactor / 2 + characterSize / 2 : characterSize;
}

TextLettering IAnnoatationLetteringSettings::GetLettering() const {
  return {.letteringValue3 = textAngle,
          .characterWidth = characterSize,
          .characterHeight = GetTextHeight(),
          .secondCharacterWidth = GetDerivedHeight(),
          .letteringValue8 = positiveValue1,
          .characterGap = double1,
          .lineGap = positiveValue2,
          .fontIndex = font,
          .integerOption2 = integerOption2,
          .integerOption1 = integerOption1};
}

void IAnnoatationLetteringSettings::ComputeTextBlockHeight(size_t lineCount) {
  const auto n = static_cast<double>(lineCount);
  if (IsFramed()) {
    textHeight_ = frameHeightFactor * characterSize * n;
  } else if (IsNoteKind(kind) && !textHeightFixed_) {
    // Neighbouring lines are half a character apart: three lines of size 3.5 give 10.5 + 3.5 = 14.
    textHeight_ = n * characterSize + (n - 1) * characterSize / 2;
  }
}

void IAnnoatationLetteringSettings::ComputeDimensionTextHeights() {
  // Heights that are already fixed stand, so a second call changes nothing even if the character
  // size has changed since.
  if (textHeightFixed_) return;
  // With size 3.5 and positiveValue2 at 1 the first terms vanish and the heights are 7 and 10.5.
  // At 3 they are 8.75 and 14.
  secondaryHeight = (positiveValue2 - 1) * characterSize / 4 + 2 * characterSize;
  textHeight_ = (positiveValue2 - 1) * characterSize / 2 + 3 * characterSize;
  textHeightFixed_ = true;
}

IAnnoatationLineArrowSettings::IAnnoatationLineArrowSettings(const ug_part& part, int ownerKind)
    : arrowheadLength(part.inch ? 0.125 : 3.5),
      dotDiameter(part.inch ? 0.04 : 1.5),
      secondLength(arrowheadLength),
      ofNote_(IsNoteKind(ownerKind)) {}

}  // namespace Tessra
