// The caller's settings for the lines, the prefix and the tolerance of a PMI dimension.

#pragma once

#include "annotation/pmi/parameters/setters.h"
#include "tvx/pmi_dimension.h"

namespace Tessra {

// Collects the settings that a caller makes for a PMI dimension, one class for each caller
// interface. Setters store into fields that start with a default, or into optionals that stay
// empty until given. The dimension's type, the radius flag and the part's unit are fixed in the
// constructors, and they decide what some setters accept or where a value lands. A side is 0 for
// the first and any other number for the second. Radius and diameter are the radial types, which
// take no extension lines and may leave out the second side.
constexpr bool IsRadialType(int type) {
  return type == TVX_DIMENSION_RADIUS || type == TVX_DIMENSION_DIAMETER;
}

class IDimensionLineArrowPreferences final : public TVX_DimensionLineAndArrowParms {
 public:
  struct Line {
    Vec3 start;
    Vec3 end;
  };
  struct Arc {
    Vec3 center;
    double radius;
    double startAngle;
    double endAngle;
  };
  // An empty optional means not given, which a point at the origin could not say; Validate()
  // relies on it.
  struct Side {
    int arrowheadType = 1;
    std::optional<Vec3> point;  // the tip of its arrowhead
    std::optional<Line> dimensionLine;
    std::optional<Line> extensionLine;
    std::optional<Arc> arc;
  };
  using AttributePair = std::array<LineAttributes, 2>;

  IDimensionLineArrowPreferences(const ug_part& part, int dimensionType);

  TVX_ERROR SetExtensionLine(int side, const double* start, const double* end) override;
  // Accepted for every type of dimension, unlike the lines and the arc.
  TVX_ERROR SetSidePoint(int side, const double* point) override {
    return StorePoint(sides[side != 0].point, point);
  }
  TVX_ERROR SetDimensionLine(int side, const double* start, const double* end) override;
  TVX_ERROR SetArcPoints(int side, const double* arc) override;
  TVX_ERROR SetArrowheadType(int side, int type) override {
    return Store(sides[side != 0].arrowheadType, type);
  }
  TVX_ERROR SetExtensionLineAttributes(int side, const LineAttributes* attributes) override {
    return StoreLineAttributes(extensionLineAttributes[ExchangedIfRadial(side)], attributes);
  }
  TVX_ERROR SetSecondLineAttributes(int side, const LineAttributes* attributes) override {
    return StoreLineAttributes(secondLineAttributes[ExchangedIfRadial(side)], attributes);
  }
  TVX_ERROR SetDimensionLineAttributes(int side, const LineAttributes* attributes) override {
    return StoreLineAttributes(dimensionLineAttributes[side != 0], attributes);
  }
  TVX_ERROR SetArrowheadLength(double length) override { return Store(arrowheadLength, length); }
  TVX_ERROR SetArrowheadAngle(double angle) override { return Store(arrowheadAngle, angle); }
  TVX_ERROR SetDotDiameter(double diameter) override { return Store(dotDiameter, diameter); }

  // Whether it has all that its type of dimension is drawn with.
  TVX_ERROR Validate() const;
  // The second side of a radius or diameter needs both its line and its point.
  void DropHalfGivenSide();

  std::array<Side, 2> sides;
  // This and the dot's diameter are in the part's unit, so the constructor has to set them.
  double arrowheadLength;
  double dotDiameter;
  double arrowheadAngle = kDefaultArrowheadAngle;
  AttributePair dimensionLineAttributes = {kDefaultLineAttributes, kDefaultLineAttributes};
  // Copied from the member above, which must stay declared first, since members are initialised in
  // the order of declaration.
  AttributePair secondLineAttributes = dimensionLineAttributes;
  AttributePair extensionLineAttributes = dimensionLineAttributes;

 private:
  // For a radial type side 0 gives index 1 and side 1 gives index 0; for the others the index is
  // the side. The dimension line's attributes do not go through this.
  size_t ExchangedIfRadial(int side) const { return (side != 0) != IsRadialType(type_); }

  int type_;
};

class IDimensionRadialStylePreferences final : public TVX_DimensionRadialPreferences {
 public:
  IDimensionRadialStylePreferences(ug_part& part, bool isRadius)
      : part_(part), isRadius_(isRadius) {}

  TVX_ERROR SetPrefixMode(int mode) override { return Store(prefixMode, mode); }
  TVX_ERROR SetDiameterPrefixStyle(int style) override { return Store(diameterStyle_, style); }
  TVX_ERROR SetRadiusPrefixStyle(int style) override { return Store(radiusStyle_, style); }
  TVX_ERROR SetPrefixText(const char* text) override;
  TVX_ERROR SetRadialValue(double value) override { return Store(radialValue, value); }

  // Empty for none. Once there is a prefix, it stays what it is.
  const std::string& ComposePrefix();

  // No setter here fills this; while it is false, ComposePrefix() makes no new prefix.
  bool textPositionGiven = false;
  int prefixMode = 0;
  double radialValue = 0;

 private:
  // Must outlive this object.
  ug_part& part_;
  bool isRadius_;
  int diameterStyle_ = 0;
  int radiusStyle_ = 0;
  OptionalText customPrefix_;
  std::string prefix_;
};

class IDimensionTolerancePreferences final : public TVX_DimensionTolerancePreferences {
 public:
  struct Limits {
    double upper;
    double lower;
  };

  explicit IDimensionTolerancePreferences(bool inch) : inch_(inch) {}

  // Only the pair in the part's unit changes and nothing is converted: in an inch part an upper
  // value of 0.01 gives 0.01 and -0.005 inches, while the millimetres stay 0.1 and -0.1.
  TVX_ERROR SetUpperTolerance(double value) override { return Store(InPartUnits().upper, value); }
  TVX_ERROR SetLowerTolerance(double value) override { return Store(InPartUnits().lower, value); }

  Limits& InPartUnits() { return inch_ ? inches : millimeters; }
  // The other types show limits in the main text.
  bool HasOwnText() const {
    // Takes in every type numbered between the two, so it depends on the order of the constants.
    return type >= TVX_DIMENSION_SYMMETRIC && type <= TVX_DIMENSION_LOWER_ONLY;
  }
  uint32_t GetToleranceTypeCode() const;

  int type = TVX_DIMENSION_NO_TOLERANCE;
  // The record holds both pairs.
  Limits millimeters = {0.1, -0.1};
  Limits inches = {0.005, -0.005};

 private:
  bool inch_;
};

}  // namespace Tessra
