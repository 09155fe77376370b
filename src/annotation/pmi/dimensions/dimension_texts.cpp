// "<T" upper "!" lower ">" sets two values one above the other. "<$t>" is the plus-minus sign and
// "<$s>" the degree sign.

#include "annotation/pmi/dimensions/dimension_texts.h"

#include <algorithm>

#include "annotation/pmi/dimensions/dimension_entity.h"
#include "annotation/pmi/dimensions/dimension_object.h"

namespace Tessra {
namespace {

// The precision is that of the text asked for, so the main and the tolerance text may show
// different numbers of places.
std::string Number(IPmiDimension& dimension, int index, double value) {
  return FormatDimensionNumber(value, dimension.GetText(index).precision) +
         (dimension.type == TVX_DIMENSION_ANGULAR ? "<$s>" : "");
}

std::string Stacked(const std::string& top, const std::string& bottom) {
  return "<T" + top + "!" + bottom + ">";
}

// Pads the shorter line with leading spaces so that both end at the same column: "9.5" over "10.5"
// becomes "<T 9.5!10.5>". Degree markup adds the same length to both lines, so it does not upset
// the padding.
std::string StackedLimits(std::string top, std::string bottom) {
  const size_t width = std::max(top.size(), bottom.size());
  return Stacked(top.insert(0, width - top.size(), ' '),
                 bottom.insert(0, width - bottom.size(), ' '));
}

std::string MainText(IPmiDimension& dimension) {
  const auto number = [&](double value) {
    return Number(dimension, TVX_DIMENSION_MAIN_TEXT, value);
  };
  const int type = dimension.tolerance.type;
  // A tolerance with its own text leaves only the nominal value here; ToleranceText writes the
  // rest.
  if (type == TVX_DIMENSION_NO_TOLERANCE || dimension.tolerance.HasOwnText()) {
    return number(dimension.value);
  }

  const auto [upper, lower] = dimension.tolerance.InPartUnits();
  // Both deviations are added with their signs. A value of 10 with upper 0.2 and lower -0.1 gives
  // the limits 10.2 and 9.9.
  const std::string high = number(dimension.value + upper);
  const std::string low = number(dimension.value + lower);
  switch (type) {
    case TVX_DIMENSION_UPPER_LIMIT_ON_TOP: return StackedLimits(high, low);
    case TVX_DIMENSION_LOWER_LIMIT_ON_TOP: return StackedLimits(low, high);
    case TVX_DIMENSION_LARGER_LIMIT_FIRST:
      // The deviations may come in either order, so the larger is picked here. The lower-first
      // case below does not compare them.
      return lower > upper ? low + " - " + high : high + " - " + low;
    case TVX_DIMENSION_LOWER_LIMIT_FIRST: return low + " - " + high;
    default: return "";
  }
}

std::string ToleranceText(IPmiDimension& dimension) {
  const auto number = [&](double value) {
    return Number(dimension, TVX_DIMENSION_TOLERANCE_TEXT, value);
  };
  const auto [upper, lower] = dimension.tolerance.InPartUnits();
  const auto withSign = [&](double value, const char* signOfZero) {
    // Zero has no sign of its own, so the caller names one: plus on the upper line, minus on the
    // lower. Only positive values get a plus added here.
    return value == 0 ? signOfZero + number(0) : (value > 0 ? "+" : "") + number(value);
  };
  switch (dimension.tolerance.type) {
    case TVX_DIMENSION_SYMMETRIC: return "<$t>" + number(upper);
    // The space before the zero takes the place of the sign on the other line.
    case TVX_DIMENSION_UPPER_ONLY: return Stacked(withSign(upper, "+"), " " + number(0));
    case TVX_DIMENSION_LOWER_ONLY: return Stacked(" " + number(0), withSign(lower, "-"));
    default: return Stacked(withSign(upper, "+"), withSign(lower, "-"));
  }
}

}  // namespace

void CreatePmiDimensionTexts(OmSegment& segment, PmiDimensionEntity& entity) {
  IPmiDimension& dimension = *entity.parameters;
  const int type = dimension.tolerance.type;
  const double width = dimension.GetText(TVX_DIMENSION_MAIN_TEXT).width;

  AddDimensionText(segment, entity, TVX_DIMENSION_MAIN_TEXT, MainText(dimension), width);
  // Limits on top of each other make a text of two lines, so the heights are computed anew, in the
  // dimension's own settings.
  if (type == TVX_DIMENSION_UPPER_LIMIT_ON_TOP || type == TVX_DIMENSION_LOWER_LIMIT_ON_TOP) {
    dimension.GetLetteringSettings(TVX_DIMENSION_MAIN_TEXT).ComputeDimensionTextHeights();
  }

  if (!dimension.tolerance.HasOwnText()) return;
  AddDimensionText(segment, entity, TVX_DIMENSION_TOLERANCE_TEXT, ToleranceText(dimension), width);
  // A symmetric tolerance is one line after the plus-minus sign. The other kinds are stacked and
  // need heights for two lines.
  if (type != TVX_DIMENSION_SYMMETRIC) {
    dimension.GetLetteringSettings(TVX_DIMENSION_TOLERANCE_TEXT).ComputeDimensionTextHeights();
  }
}

void AddDimensionText(OmSegment& segment, PmiDimensionEntity& entity, int index, std::string line,
                      double width) {
  // The entity's parameters, and the matrix and origin in them, must be set by now, since all
  // three are dereferenced untested.
  const IPmiDimension& dimension = *entity.parameters;
  entity.texts.push_back(&CreateAnnotationTextWithLines(
      segment, index, {std::move(line)}, entity, *dimension.matrix, *dimension.origin, width));
}

}  // namespace Tessra
