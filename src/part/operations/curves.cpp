// The interface operations for points, curves and matrices, with their checks.

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/arc.h"
#include "geometry/bcurve.h"
#include "geometry/conic.h"
#include "geometry/line.h"
#include "geometry/point.h"
#include "part/operations/creation.h"
#include "part/operations/finite_arguments.h"

namespace Tessra {
namespace {

// How near to 0 an angle counts as 0.
constexpr double kArcTolerance = 1e-10;
// Applies to ellipses alone; CreateArc passes the wider one.
constexpr double kEllipseTolerance = 1e-11;

Vec3 PositionOf(const TVX_Point& point) { return {point.x, point.y, point.z}; }

// Brings the start into the first turn and the end after it. Equal angles are a full turn.
void NormalizeSweep(double& start, double& end, double tolerance) {
  // Works in radians. From -pi/2 to pi/2, the start becomes 3pi/2, the end stays at pi/2 and is
  // then behind the start, so the last step moves it to 5pi/2: still half a turn.
  start = std::fmod(start, kTwoPi);
  // A start that rounding has put just below 0 stays there. Adding a turn would move it to nearly
  // 2pi, and the whole sweep with it.
  if (start < -tolerance) start += kTwoPi;
  end = std::fmod(end, kTwoPi);
  // An end of 2pi leaves fmod as 0 and is put back to 2pi here, so 0 to 2pi remains a full turn.
  if (end <= tolerance) end += kTwoPi;
  // An end that is ahead of the start by no more than 1e-11 counts as equal to it. Angles 1 and 1
  // become 1 and 1 + 2pi.
  if (start - end >= -1e-11) end += kTwoPi;
}

// The conic as its builder takes it; nothing for values that give no curve.
std::optional<ConicGeometry> NormalizeConic(const TVX_Conic& conic) {
  // Sizes lose their sign here, so CreateConic accepts negative ones. The remainder keeps the sign
  // of the rotation, which leaves it between -2pi and 2pi.
  ConicGeometry geometry = {.center = ToVec3(conic.center),
                            .a = std::abs(conic.firstSize),
                            .b = std::abs(conic.secondSize),
                            .start = conic.start,
                            .end = conic.end,
                            .rotation = std::fmod(conic.rotation, kTwoPi)};
  // A hyperbola keeps a negative rotation; for the other kinds -pi/2 becomes 3pi/2.
  if (conic.kind != TVX_CONIC_HYPERBOLA && geometry.rotation < 0) geometry.rotation += kTwoPi;

  if (conic.kind == TVX_CONIC_ELLIPSE) {
    if (geometry.b > geometry.a) std::swap(geometry.a, geometry.b);
    // Ellipses return before the test for equal ends below, because for them equal ends mean a
    // full turn and not an empty curve.
    NormalizeSweep(geometry.start, geometry.end, kEllipseTolerance);
    return geometry;
  }
  if (geometry.a == 0 || geometry.start == geometry.end) return std::nullopt;
  // A parabola has one size, and CreateParabola passes 0 for the other, so the second size is
  // tested for a hyperbola alone.
  if (conic.kind == TVX_CONIC_HYPERBOLA && geometry.b == 0) return std::nullopt;
  // An open curve has no turn to add, so ends in falling order are exchanged: 3 to -1 becomes -1
  // to 3.
  if (geometry.start > geometry.end) std::swap(geometry.start, geometry.end);
  return geometry;
}

// The three structures for one kind of conic differ only in how they name its sizes.
TVX_Conic ToConic(TVX_CONIC_KIND kind, const auto& curve, double start, double end,
                  double firstSize, double secondSize) {
  // Taking the center apart by position lets one template serve all three structures, provided
  // that each center has exactly three parts.
  const auto& [x, y, z] = curve.center;
  return {kind, {x, y, z}, start, end, firstSize, secondSize, curve.rotation, curve.matrixTag};
}

}  // namespace

TVX_ERROR ug_part::CreatePoint(TVX_Point point, unsigned int* tag) {
  if (!IsFinite(point)) return TVX_INVALID_DATA;
  return CreateObject(*this, tag, [&]() -> ug_entity& {
    // The namespace has to be written out: inside a member function the plain name finds the
    // members called CreatePoint and hides the builder. The same holds for the other builders
    // here.
    return Tessra::CreatePoint(MainSegment(), PositionOf(point), Tagging::kTagged);
  });
}

TVX_ERROR ug_part::CreateLine(TVX_Line line, unsigned int* tag) {
  const Vec3 start = PositionOf(line.start);
  const Vec3 end = PositionOf(line.end);
  // The comparison is exact, so ends that are merely close still make a line. NaN never equals
  // itself and is left to IsFinite.
  if (start == end || !IsFinite(line)) return TVX_INVALID_DATA;
  return CreateObject(
      *this, tag, [&]() -> ug_entity& { return Tessra::CreateLine(MainSegment(), start, end); });
}

TVX_ERROR ug_part::CreateArc(TVX_Arc arc, unsigned int* tag) {
  ug_Matrix* matrix = FindMatrixByTag(MainSegment(), arc.matrixTag);
  if (matrix == nullptr) return TVX_INVALID_OBJECT;
  // Written as a negation so that a NaN radius fails along with zero and negative ones.
  if (!(arc.radius > 0) || !IsFinite(arc)) return TVX_INVALID_DATA;

  ArcGeometry geometry = {ToVec3(arc.center), arc.radius, arc.startAngle, arc.endAngle};
  // The builder gets an end beyond the start, at times above 2pi: an arc from 3pi/2 to pi/2 is
  // passed on as 3pi/2 to 5pi/2.
  NormalizeSweep(geometry.startAngle, geometry.endAngle, kArcTolerance);
  return CreateObject(*this, tag, [&]() -> ug_entity& {
    return Tessra::CreateArc(MainSegment(), geometry, *matrix);
  });
}

TVX_ERROR ug_part::CreateEllipse(TVX_Ellipse ellipse, unsigned int* tag) {
  // CreateConic looks the matrix up again. Testing it here as well makes a wrong matrix tag win
  // over wrong sizes, as it does for the other conics.
  if (!HasMatrixTag(MainSegment(), ellipse.matrixTag)) return TVX_INVALID_OBJECT;
  // Stricter than CreateConic, which would take the absolute value of a negative size.
  if (!(ellipse.semiMajor > 0 && ellipse.semiMinor > 0)) return TVX_INVALID_DATA;
  return CreateConic(ToConic(TVX_CONIC_ELLIPSE, ellipse, ellipse.startAngle, ellipse.endAngle,
                             ellipse.semiMajor, ellipse.semiMinor),
                     tag);
}

TVX_ERROR ug_part::CreateParabola(TVX_Parabola parabola, unsigned int* tag) {
  return CreateConic(
      ToConic(TVX_CONIC_PARABOLA, parabola, parabola.start, parabola.end, parabola.focalLength, 0),
      tag);
}

// Has no checks of its own: CreateConic refuses a zero size and turns a negative one positive.
TVX_ERROR ug_part::CreateHyperbola(TVX_Hyperbola hyperbola, unsigned int* tag) {
  return CreateConic(ToConic(TVX_CONIC_HYPERBOLA, hyperbola, hyperbola.start, hyperbola.end,
                             hyperbola.semiTransverse, hyperbola.semiConjugate),
                     tag);
}

TVX_ERROR ug_part::CreateConic(TVX_Conic conic, unsigned int* tag) {
  // By TVX_CONIC_KIND.
  constexpr std::array kBuilders = {&Tessra::CreateEllipse, &Tessra::CreateParabola,
                                    &Tessra::CreateHyperbola};

  ug_Matrix* matrix = FindMatrixByTag(MainSegment(), conic.matrixTag);
  if (matrix == nullptr) return TVX_INVALID_OBJECT;
  // Must come before the kind is used as an index into kBuilders. This refusal alone sets the
  // caller's tag to 0, and it tests the pointer itself because CreateObject, which would refuse
  // null, is not reached.
  if (conic.kind >= kBuilders.size()) {
    if (tag != nullptr) *tag = 0;
    return TVX_INVALID_DATA;
  }
  if (!IsFinite(conic)) return TVX_INVALID_DATA;
  const std::optional<ConicGeometry> geometry = NormalizeConic(conic);
  if (!geometry) return TVX_INVALID_DATA;
  // Tiny sizes and far ends can give values that overflow.
  const auto kind = static_cast<TVX_CONIC_KIND>(conic.kind);
  // Judged before CreateObject, so that such a conic is refused before any change begins.
  if (!IsFinite(Numbers(RecordValuesOf(kind, *geometry)))) return TVX_INVALID_DATA;
  return CreateObject(*this, tag, [&]() -> ug_entity& {
    return kBuilders[conic.kind](MainSegment(), *geometry, *matrix);
  });
}

TVX_ERROR ug_part::CreateBCurve(int poleCount, int order, const double* knots, const double* poles,
                                bool formFlag, unsigned int* tag) {
  // The counts say how far the arrays reach, so they are judged before either is read.
  if (poleCount < 1 || order < 1 || order > poleCount) return TVX_INVALID_DATA;
  if (knots == nullptr || poles == nullptr) return TVX_INVALID_DATA;
  // Both counts are above 0 by now, and they are widened before the arithmetic so that large ones
  // do not overflow an int.
  const size_t knotCount = static_cast<size_t>(poleCount) + static_cast<size_t>(order);
  const size_t valueCount = static_cast<size_t>(poleCount) * ug_BCurve::kValuesPerPole;
  const Numbers knotValues(knots, knotCount);
  const Numbers poleValues(poles, valueCount);
  // Has to precede the order test: every comparison with a NaN is false, so is_sorted could let
  // one through.
  if (!AllFinite(knotValues, poleValues)) return TVX_INVALID_DATA;
  // A curve that no reader could evaluate: knots that fall or leave no span, and poles whose
  // weight is not above 0.
  if (!std::ranges::is_sorted(knotValues) || !(knotValues[order - 1] < knotValues[poleCount])) {
    // The curve runs from knots[order - 1] to knots[poleCount]. With 4 poles of order 4 these are
    // knots[3] and knots[4] of 8: 0 0 0 0 1 1 1 1 passes, while eight equal knots are refused.
    return TVX_INVALID_DATA;
  }
  // The weight is the last value of each pole, so the loop starts at the end of the first pole and
  // moves on by a whole pole.
  for (size_t weight = ug_BCurve::kValuesPerPole - 1; weight < valueCount;
       weight += ug_BCurve::kValuesPerPole) {
    if (!(poleValues[weight] > 0)) return TVX_INVALID_DATA;
  }
  return CreateObject(*this, tag, [&]() -> ug_entity& {
    return Tessra::CreateBCurve(MainSegment(), order, knotValues, poleValues, formFlag);
  });
}

TVX_ERROR ug_part::CreateBCurve(int poleCount, int order, const double* knots, const double* poles,
                                unsigned int* tag) {
  return CreateBCurve(poleCount, order, knots, poles, false, tag);
}

TVX_ERROR ug_part::CreateMatrix(TVX_Matrix matrix, unsigned int* tag) {
  if (!IsFinite(matrix)) return TVX_INVALID_DATA;
  Vec3 xAxis = ToVec3(matrix.xAxis);
  Vec3 yAxis = ToVec3(matrix.yAxis);
  // Normalize changes the axes in place, so the perpendicularity test sees unit vectors and does
  // not depend on the lengths given. The tag is tested here because this operation does not go
  // through CreateObject.
  if (!Normalize(xAxis) || !Normalize(yAxis) || !IsPerpendicular(xAxis, yAxis) || tag == nullptr) {
    return TVX_INVALID_DATA;
  }
  // The tag may belong to a matrix that exists already, so there is not always a new object for
  // CreateObject to hand out.
  return Change([&] {
    *tag = GetOrCreateMatrixTag(MainSegment(), xAxis, yAxis);
    return TVX_NO_ERROR;
  });
}

TVX_ERROR ug_part::VectorMultiply(const double* vector, unsigned int matrixTag, double* product) {
  const ug_Matrix* matrix = FindMatrixByTag(MainSegment(), matrixTag);
  if (matrix == nullptr || vector == nullptr || product == nullptr) return TVX_INVALID_DATA;
  // The product is complete before anything is written, so `product` may be the same array as
  // `vector`, and it keeps its old values when the result overflows.
  const Vec3 result = MapToAxes(matrix->xAxis, matrix->yAxis, ToVec3(vector));
  if (!IsFinite(result)) return TVX_INVALID_DATA;
  std::ranges::copy(result, product);
  return TVX_NO_ERROR;
}

}  // namespace Tessra
