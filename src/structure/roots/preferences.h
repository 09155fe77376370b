// The preferences that a caller can set: the grid's options, the tolerances and the density.

#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "tvx/geometry.h"

namespace Tessra {

class ug_part;

struct Preferences {
  std::array<int, 3> gridOptions = {2, 2, 2};  // each 1 or 2
  double angleTolerance = 0.5;
  std::optional<double> distanceTolerance;  // none until the caller gives one
  // The density as the caller gave it, which is how the preference record holds it.
  double density = 0.2829;
  TVX_DENSITY_UNITS densityUnits = TVX_POUNDS_PER_CUBIC_INCH;
  // In kg/m^3, for the solid bodies that have none of their own.
  double defaultBodyDensity = 7830.6436993535;
};

Preferences& PreferencesOf(ug_part& part);

// The caller's distance tolerance, or else 0.0254 in a millimetre part; in an inch part 0.001
// (0.0254 mm) from NX 3, 0.0254 before.
double DistanceTolerance(ug_part& part);

// A density in units that are not known is taken to be in kg/m^3 already.
double ToKilogramsPerCubicMeter(double density, TVX_DENSITY_UNITS units);

}  // namespace Tessra
