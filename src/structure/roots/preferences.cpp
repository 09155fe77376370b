/*
 * Keeps the caller's preferences with the part and derives values from them: a distance tolerance
 * that falls back on a default chosen by version and units, and a density converted to kg/m^3.
 */
#include "structure/roots/preferences.h"

#include "part/part.h"

namespace Tessra {

Preferences& PreferencesOf(ug_part& part) { return part.State<Preferences>(); }

double DistanceTolerance(ug_part& part) {
  const double standard = part.inch && part.version >= kNx3 ? 0.001 : 0.0254;
  return PreferencesOf(part).distanceTolerance.value_or(standard);
}

double ToKilogramsPerCubicMeter(double density, TVX_DENSITY_UNITS units) {
  switch (units) {
    case TVX_POUNDS_PER_CUBIC_INCH: return density * 27679.899962366;
    case TVX_POUNDS_PER_CUBIC_FOOT: return density * 16.018460626369;
    case TVX_GRAMS_PER_CUBIC_CENTIMETER: return density * 1000.0;
    default: return density;
  }
}

}  // namespace Tessra
