/*
 * Checks and stores what a caller sets for a PMI dimension, and derives the prefix text and the
 * tolerance code from it. The line and arc setters first refuse a call that does not suit the type
 * of dimension, then one with numbers that are not finite, and leave the side as it was.
 * Validate() and DropHalfGivenSide() look at which parts were given, so they belong after the last
 * setter.
 */
#include "annotation/pmi/dimensions/preferences.h"

#include <algorithm>

#include "part/part.h"

namespace Tessra {
namespace {

constexpr size_t kMaxPrefixLength = 26;

TVX_ERROR StoreLine(std::optional<IDimensionLineArrowPreferences::Line>& field, const double* start,
                    const double* end) {
  if (!AllFinite(Triple(start), Triple(end))) return TVX_INVALID_DATA;
  StorePoint(field.emplace().start, start);
  return StorePoint(field->end, end);
}

// The style after the listed ones stands for the custom text.
std::string PrefixOfStyle(std::span<const char* const> texts, int style, const OptionalText& custom,
                          const char* fallback) {
  // With the four radius texts, style 4 picks the custom text; with the three diameter texts,
  // style 3 does. Any other number off the table gives no prefix.
  if (style == std::ssize(texts)) return custom.value_or(fallback);
  return style >= 0 && style < std::ssize(texts) ? texts[style] : "";
}

}  // namespace

IDimensionLineArrowPreferences::IDimensionLineArrowPreferences(const ug_part& part,
                                                               int dimensionType)
    : arrowheadLength(part.inch ? 0.125 : 3.5),
      dotDiameter(part.inch ? 0.04 : 1.5),
      type_(dimensionType) {}

TVX_ERROR IDimensionLineArrowPreferences::SetExtensionLine(int side, const double* start,
                                                           const double* end) {
  if (IsRadialType(type_)) return TVX_NOT_APPLICABLE;
  return StoreLine(sides[side != 0].extensionLine, start, end);
}

TVX_ERROR IDimensionLineArrowPreferences::SetDimensionLine(int side, const double* start,
                                                           const double* end) {
  const bool hasTwoLines = type_ == TVX_DIMENSION_PARALLEL || IsRadialType(type_);
  if (type_ == TVX_DIMENSION_ANGULAR || (side != 0 && !hasTwoLines)) return TVX_NOT_APPLICABLE;
  return StoreLine(sides[side != 0].dimensionLine, start, end);
}

TVX_ERROR IDimensionLineArrowPreferences::SetArcPoints(int side, const double* arc) {
  if (type_ != TVX_DIMENSION_ANGULAR) return TVX_NOT_APPLICABLE;
  if (!IsFinite(NumbersAt(arc, 6))) return TVX_INVALID_DATA;
  // The six numbers are the centre, the radius and the two angles. A null that gets this far
  // stores an arc of zeros, which Validate() counts as given.
  sides[side != 0].arc = arc != nullptr ? Arc{ToVec3(arc), arc[3], arc[4], arc[5]} : Arc{};
  return TVX_NO_ERROR;
}

TVX_ERROR IDimensionLineArrowPreferences::Validate() const {
  const auto isComplete = [this](const Side& side) {
    if (type_ == TVX_DIMENSION_ANGULAR) return side.point && side.arc;
    return side.point && side.dimensionLine && (side.extensionLine || IsRadialType(type_));
  };
  const bool complete = isComplete(sides[0]) && (IsRadialType(type_) || isComplete(sides[1]));
  return complete ? TVX_NO_ERROR : TVX_INCOMPLETE_ANNOTATION;
}

void IDimensionLineArrowPreferences::DropHalfGivenSide() {
  // With a point but no line, or a line but no point, both go, so the side ends up whole or
  // absent.
  if (!IsRadialType(type_) || (sides[1].point && sides[1].dimensionLine)) return;
  sides[1].point.reset();
  sides[1].dimensionLine.reset();
}

TVX_ERROR IDimensionRadialStylePreferences::SetPrefixText(const char* text) {
  if (const TVX_ERROR error = StoreText(part_, customPrefix_, text)) return error;
  // Because of min() this can only cut: 30 characters become 26, while 5 stay 5 and are not
  // padded.
  customPrefix_->resize(std::min(customPrefix_->size(), kMaxPrefixLength));
  return TVX_NO_ERROR;
}

const std::string& IDimensionRadialStylePreferences::ComposePrefix() {
  static constexpr const char* kRadius[] = {"R", "RAD", "SR", "CR"};
  static constexpr const char* kDiameter[] = {"<O>", "DIA", "S<O>"};
  // While the result is empty each call tries again, so the mode and the text position may still
  // be set after a first call.
  if (prefix_.empty() && prefixMode != 0 && textPositionGiven) {
    prefix_ = isRadius_ ? PrefixOfStyle(kRadius, radiusStyle_, customPrefix_, "R")
                        : PrefixOfStyle(kDiameter, diameterStyle_, customPrefix_, "DIA");
  }
  return prefix_;
}

uint32_t IDimensionTolerancePreferences::GetToleranceTypeCode() const {
  static constexpr uint32_t kCodes[] = {4, 5, 6, 7, 3, 11, 10, 2};
  // Type 0 gives 4 and type 7 gives 2; a number outside the table gives 1.
  return type >= 0 && type < std::ssize(kCodes) ? kCodes[type] : 1;
}

}  // namespace Tessra
