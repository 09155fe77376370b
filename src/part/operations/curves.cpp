// The interface operations for points, curves and matrices, with their checks.

#include "geometry/line.h"
#include "part/part.h"

// TODO: remove when every operation here is built.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Tessra {
namespace {

Vec3 ToVec3(const TVX_Point& point) { return {point.x, point.y, point.z}; }

}  // namespace

TVX_ERROR ug_part::CreatePoint(TVX_Point point, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateLine(TVX_Line line, unsigned int* tag) {
  const Vec3 start = ToVec3(line.start);
  const Vec3 end = ToVec3(line.end);
  if (start == end || tag == nullptr) return TVX_INVALID_DATA;
  return Change([&] {
    *tag = Tessra::CreateLine(MainSegment(), start, end).tag;
    return TVX_NO_ERROR;
  });
}

TVX_ERROR ug_part::CreateArc(TVX_Arc arc, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateEllipse(TVX_Ellipse ellipse, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateParabola(TVX_Parabola parabola, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateHyperbola(TVX_Hyperbola hyperbola, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateConic(TVX_Conic conic, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateBCurve(int poleCount, int order, const double* knots, const double* poles,
                                bool formFlag, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateBCurve(int poleCount, int order, const double* knots, const double* poles,
                                unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateMatrix(TVX_Matrix matrix, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::VectorMultiply(const double* vector, unsigned int matrixTag, double* product) {
  return TVX_NOT_SUPPORTED;  // TODO
}

}  // namespace Tessra
