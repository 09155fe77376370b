// The interface operations for coordinate systems and datums, with their checks.

#include "part/part.h"

// TODO: remove when every operation here is built.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Tessra {

TVX_ERROR ug_part::CreateCSys(const double* origin, unsigned int matrixTag, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateDatumAxis(TVX_DAxis axis, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateFixedDatumAxis(int axis, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateFixedDatumPlane(TVX_DPlane plane, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateFixedDatumPlane_2(TVX_DPlane_2 plane, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SetWCS(unsigned int tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::MapPoint(int from, const double* point, int to, double* mapped) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::AskWCS(unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

}  // namespace Tessra
