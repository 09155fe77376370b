// The interface operations for tolerances, the default density and the grid, with their checks.

#include "part/part.h"

// TODO: remove when every operation here is built.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Tessra {

TVX_ERROR ug_part::GridSetOptions(int option1, int option2, int option3) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SetAngleTolerance(double tolerance) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SetDistanceTolerance(double tolerance) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SetDefaultDensity(double density, TVX_DENSITY_UNITS units) {
  return TVX_NOT_SUPPORTED;  // TODO
}

}  // namespace Tessra
