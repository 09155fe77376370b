/*
 * Gathers a caller's description of a PMI dimension, checks it and hands it to the builder in one
 * step. The setters fill in the edges, texts, tolerance and line settings, and refuse with
 * TVX_ALREADY_CREATED once the tag is non-zero. Create first runs CheckComplete, because the range
 * checks after it dereference the origin and the line settings without testing them. Only when
 * these checks have passed does Create adjust the description and call CreatePmiDimension inside a
 * change of the part.
 */
#include "annotation/pmi/dimensions/dimension_object.h"

#include "annotation/pmi/dimensions/dimension_builders.h"
#include "annotation/pmi/dimensions/dimension_entity.h"
#include "geometry/matrix.h"
#include "geometry/solids/solid_body.h"
#include "part/part.h"
#include "structure/views/view.h"

namespace Tessra {
namespace {

constexpr unsigned int kMaxPrecision = 6;

// The number is tested before anything is stored, so a parameter that is not finite leaves both
// the edge and the earlier parameter as they were.
TVX_ERROR StoreObject(IPmiDimension::Object& object, ug_SolidEdge* edge, const double* parameter) {
  if (!IsFinite(NumbersAt(parameter, 1))) return TVX_INVALID_DATA;
  if (parameter != nullptr) object.parameter = *parameter;
  return Store(object.edge, edge);
}

}  // namespace

IPmiDimension::IPmiDimension(ug_part& part, int dimensionType)
    : type(dimensionType), tolerance(part.inch), part_(part), lettering_(part, KindCode::kNone) {}

// A parallel dimension takes straight and circular edges, an angular one only straight edges and
// the radial types only circular ones. Other curves are refused for every type.
bool IPmiDimension::CanMeasure(const ug_SolidEdge& edge) const {
  switch (edge.GetCurveKind()) {
    case CurveKind::kStraight:
      return type == TVX_DIMENSION_PARALLEL || type == TVX_DIMENSION_ANGULAR;
    case CurveKind::kCircular: return type == TVX_DIMENSION_PARALLEL || IsRadialType(type);
    default: return false;
  }
}

// Guards GetText and GetLetteringSettings, which do not test their index. The tolerance text
// counts as existing only after CreateTolerance, since its lettering settings are made there and
// GetLetteringSettings would otherwise throw on the empty optional.
TVX_ERROR IPmiDimension::CheckText(int index) const {
  if (IsCreated()) return TVX_ALREADY_CREATED;
  const bool exists = index == TVX_DIMENSION_MAIN_TEXT ||
                      (index == TVX_DIMENSION_TOLERANCE_TEXT && toleranceLettering_) ||
                      (index == TVX_DIMENSION_RADIAL_TEXT && IsRadialType(type));
  return exists ? TVX_NO_ERROR : TVX_INVALID_DATA;
}

TVX_ERROR IPmiDimension::SetValue(double newValue) {
  return StoreIf(!IsCreated(), TVX_ALREADY_CREATED, value, newValue);
}

TVX_ERROR IPmiDimension::SetFirstObject(unsigned int edgeTag, const double* parameter) {
  if (IsCreated()) return TVX_ALREADY_CREATED;
  auto* edge = part_.FindEntityByTag<ug_SolidEdge>(edgeTag);
  if (edge == nullptr || !CanMeasure(*edge)) return TVX_CANNOT_ASSOCIATE;
  return StoreObject(objects[0], edge, parameter);
}

TVX_ERROR IPmiDimension::SetSecondObject(unsigned int edgeTag, const double* parameter) {
  if (IsCreated()) return TVX_ALREADY_CREATED;
  if (IsRadialType(type)) return TVX_NOT_APPLICABLE;
  auto* edge = part_.FindEntityByTag<ug_SolidEdge>(edgeTag);
  if (edge == nullptr) return TVX_CANNOT_ASSOCIATE;
  if (!CanMeasure(*edge)) {
    // The same unsuitable edge gives a different error by type: a parallel dimension reports
    // itself incomplete, while the others report that they cannot associate.
    return type == TVX_DIMENSION_PARALLEL ? TVX_INCOMPLETE_ANNOTATION : TVX_CANNOT_ASSOCIATE;
  }
  return StoreObject(objects[1], edge, parameter);
}

// Before NX 8 the record keeps the origin as 32-bit floats, and always the widths of the main and
// the radial text.
TVX_ERROR IPmiDimension::SetOrigin(const double* point) {
  if (IsCreated()) return TVX_ALREADY_CREATED;
  if (part_.version < kNx8 && !IsFiniteAsFloat(Triple(point))) return TVX_INVALID_DATA;
  return StorePoint(origin, point);
}

TVX_ERROR IPmiDimension::SetMatrix(unsigned int matrixTag) {
  if (IsCreated()) return TVX_ALREADY_CREATED;
  auto* found = part_.FindEntityByTag<ug_Matrix>(matrixTag);
  return StoreIf(found != nullptr, TVX_INVALID_MATRIX, matrix, found);
}

TVX_ERROR IPmiDimension::SetTextPosition(int index, const double* point) {
  if (const TVX_ERROR error = CheckText(index)) return error;
  return StorePoint(GetText(index).position, point);
}

TVX_ERROR IPmiDimension::SetTextParameter(int index, double width) {
  if (const TVX_ERROR error = CheckText(index)) return error;
  // The tolerance text is laid out with the width of the main text, in CreatePmiDimensionTexts, so
  // its own width is not held to the float range here.
  const bool kept = index == TVX_DIMENSION_MAIN_TEXT || index == TVX_DIMENSION_RADIAL_TEXT;
  if (kept && !IsFiniteAsFloat(width)) return TVX_INVALID_DATA;
  return Store(GetText(index).width, width);
}

TVX_ERROR IPmiDimension::AskLetteringPreferences(int index,
                                                 TVX_AnnotationTextPreferences*& settings) {
  settings = nullptr;
  if (const TVX_ERROR error = CheckText(index)) return error;
  // The radial text has no lettering settings of its own. Without this test GetLetteringSettings
  // would hand out those of the main text.
  if (index == TVX_DIMENSION_RADIAL_TEXT) return TVX_INVALID_DATA;
  settings = &GetLetteringSettings(index);
  return TVX_NO_ERROR;
}

TVX_ERROR IPmiDimension::SetPrecision(int index, unsigned int places) {
  if (IsCreated()) return TVX_ALREADY_CREATED;
  // CheckText is not used here, so the precision of the tolerance text may be set before
  // CreateTolerance. The places run from 0 to 6.
  const bool hasNumber = index == TVX_DIMENSION_MAIN_TEXT || index == TVX_DIMENSION_TOLERANCE_TEXT;
  if (!hasNumber || places > kMaxPrecision) return TVX_INVALID_DATA;
  return Store(GetText(index).precision, static_cast<int>(places));
}

TVX_ERROR IPmiDimension::AskLineArrowPreferences(TVX_DimensionLineAndArrowParms*& preferences) {
  preferences = nullptr;
  if (IsCreated()) return TVX_ALREADY_CREATED;
  // Made on the first call and returned again on later ones, so settings already given are kept.
  // CheckComplete requires them, so this must be called at least once before Create.
  preferences = lineArrow ? &*lineArrow : &lineArrow.emplace(part_, type);
  return TVX_NO_ERROR;
}

TVX_ERROR IPmiDimension::AddAssociatedObject(unsigned int objectTag) {
  return IsCreated() ? TVX_ALREADY_CREATED
                     : AppendAssociatedObject(part_, associatedObjects, objectTag);
}

TVX_ERROR IPmiDimension::AskRadialPreferences(TVX_DimensionRadialPreferences*& preferences) {
  preferences = nullptr;
  if (IsCreated()) return TVX_ALREADY_CREATED;
  if (!IsRadialType(type)) return TVX_NOT_APPLICABLE;
  preferences = radial ? &*radial : &radial.emplace(part_, type == TVX_DIMENSION_RADIUS);
  return TVX_NO_ERROR;
}

TVX_ERROR IPmiDimension::CreateTolerance(int toleranceType,
                                         TVX_DimensionTolerancePreferences*& preferences) {
  preferences = nullptr;
  if (IsCreated()) return TVX_ALREADY_CREATED;
  if (toleranceType == TVX_DIMENSION_NO_TOLERANCE) return TVX_INVALID_DATA;
  // The lettering settings double as the sign that a tolerance exists. The type would not do,
  // because Create may set it back to none.
  if (toleranceLettering_) return TVX_HAS_TOLERANCE;
  tolerance.type = toleranceType;
  toleranceLettering_.emplace(part_, KindCode::kNone);
  preferences = &tolerance;
  return TVX_NO_ERROR;
}

TVX_ERROR IPmiDimension::CheckComplete() {
  if (objects[0].edge == nullptr) return TVX_CANNOT_ASSOCIATE;
  if (!origin || !GetText(TVX_DIMENSION_MAIN_TEXT).position || !lineArrow) {
    return TVX_INCOMPLETE_ANNOTATION;
  }
  if (const TVX_ERROR error = lineArrow->Validate()) return error;

  // A straight edge alone gives its own length.
  const bool oneEdgeWillDo =
      IsRadialType(type) ||
      (type == TVX_DIMENSION_PARALLEL && objects[0].edge->GetCurveKind() == CurveKind::kStraight);
  // The condition is the whole "or" expression. An angular dimension therefore needs two edges, as
  // does a parallel one whose first edge is circular, while a radial one needs only the first.
  return objects[1].edge != nullptr || oneEdgeWillDo ? TVX_NO_ERROR : TVX_CANNOT_ASSOCIATE;
}

TVX_ERROR IPmiDimension::Create() {
  if (IsCreated()) return TVX_ALREADY_CREATED;
  if (const TVX_ERROR error = CheckComplete()) return error;
  if (!FitsInFloats() || !HasFinitePlanePositions()) return TVX_INVALID_DATA;

  lineArrow->DropHalfGivenSide();
  if (type == TVX_DIMENSION_PARALLEL && objects[1].edge == nullptr) {
    // The one straight edge stands for both objects, so the builder finds the second edge filled
    // in for a parallel dimension.
    objects[1].edge = objects[0].edge;
  }
  if (radial) radial->textPositionGiven = GetText(TVX_DIMENSION_RADIAL_TEXT).position.has_value();
  // A tolerance text without a position has nowhere to stand. The tolerance is then dropped rather
  // than refused, and the main text shows the bare value.
  if (tolerance.HasOwnText() && !GetText(TVX_DIMENSION_TOLERANCE_TEXT).position) {
    tolerance.type = TVX_DIMENSION_NO_TOLERANCE;
  }
  return part_.Change([&] {
    CreatePmiDimension(part_.MainSegment(), *this);
    return TVX_NO_ERROR;
  });
}

// As the builder lays it out: the main text of limits on top has the heights of two lines, and the
// dimension lies in the plane of the work view unless it has one.
bool IPmiDimension::FitsInFloats() {
  const ug_Matrix& plane =
      matrix != nullptr ? *matrix : MatrixOf(part_.MainSegment(), GetWorkView(part_));
  // Works on a copy, because ComputeDimensionTextHeights changes the settings and
  // CreatePmiDimensionTexts calls it later on the real ones.
  IAnnoatationLetteringSettings lettering = lettering_;
  if (tolerance.type == TVX_DIMENSION_UPPER_LIMIT_ON_TOP ||
      tolerance.type == TVX_DIMENSION_LOWER_LIMIT_ON_TOP) {
    lettering.ComputeDimensionTextHeights();
  }
  const Text& main = GetText(TVX_DIMENSION_MAIN_TEXT);
  const Vec3 textInPlane = MapToAxes(plane.xAxis, plane.yAxis, main.position.value_or(Vec3{}));
  const Vec3 originInPlane = MapToAxes(plane.xAxis, plane.yAxis, *origin);
  // The origin matters only before NX 8, but the text box and the extents must fit in floats in
  // every version.
  return (part_.version >= kNx8 || IsFiniteAsFloat(*origin)) &&
         IsFiniteAsFloat(DimensionTextBox(textInPlane, main.width, lettering)) &&
         IsFiniteAsFloat(ExtentOfDimensionText(originInPlane, main.width, lettering.characterSize,
                                               lettering.GetTextHeight()));
}

bool IPmiDimension::HasFinitePlanePositions() {
  const ug_Matrix& plane =
      matrix != nullptr ? *matrix : MatrixOf(part_.MainSegment(), GetWorkView(part_));
  const auto mapped = [&](const Vec3& point) {
    return IsFinite(MapToAxes(plane.xAxis, plane.yAxis, point));
  };
  const auto lineMapped = [&](const std::optional<IDimensionLineArrowPreferences::Line>& line) {
    return !line || (mapped(line->start) && mapped(line->end));
  };
  const auto& sides = lineArrow->sides;
  // This local hides the member of the same name, which holds the radial preferences.
  const bool radial = IsRadialType(type);
  // A radial dimension keeps its second side only with both its point and its line.
  const size_t sideCount = !radial || (sides[1].point && sides[1].dimensionLine) ? 2 : 1;
  // Linear and angular dimensions have both arrow tips tested. A radial one starts at 0 and gains
  // one for each counted side with a dimension line, so two such sides give 2.
  size_t arrowCount = radial ? 0 : 2;
  for (size_t i = 0; i < sideCount; ++i) {
    const IDimensionLineArrowPreferences::Side& side = sides[i];
    if (type == TVX_DIMENSION_ANGULAR) {
      // An angular dimension is judged by its extension lines and arc centres. The other types are
      // judged by their dimension lines, and extension lines count only where the dimension is not
      // radial.
      if (!lineMapped(side.extensionLine) || (side.arc && !mapped(side.arc->center))) return false;
    } else if (!lineMapped(side.dimensionLine) || (!radial && !lineMapped(side.extensionLine))) {
      return false;
    }
    if (radial && side.dimensionLine) ++arrowCount;
  }
  for (size_t i = 0; i < arrowCount; ++i) {
    if (sides[i].point && !mapped(*sides[i].point)) return false;
  }
  // The main text's place is judged with its box.
  for (const int text : {TVX_DIMENSION_TOLERANCE_TEXT, TVX_DIMENSION_RADIAL_TEXT}) {
    // No test of the type is needed: SetTextPosition goes through CheckText, so a text that the
    // dimension lacks has no position and is passed over.
    const std::optional<Vec3>& position = GetText(text).position;
    if (position && !mapped(*position)) return false;
  }
  return true;
}

Vec3 IPmiDimension::MapTextPosition(int index) {
  return MapToAxes(matrix->xAxis, matrix->yAxis, GetText(index).position.value_or(Vec3{}));
}

}  // namespace Tessra
