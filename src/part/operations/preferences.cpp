// The interface operations for tolerances, the default density and the grid, with their checks.

#include "structure/roots/preferences.h"

#include "part/part.h"
#include "util/finite.h"

namespace Tessra {
namespace {

constexpr double kLeastAngleTolerance = 1e-10;
constexpr double kLeastInchTolerance = 3e-7;
constexpr double kLeastMillimeterTolerance = 1e-5;

// Writes the tolerance only if it passes, so a refused one leaves the old value. The least value
// itself is accepted: an angle tolerance of 1e-10 is stored and 1e-11 is refused.
template <class Stored>
TVX_ERROR StoreTolerance(Stored& stored, double tolerance, double least) {
  // NaN needs the separate test, since comparing it with the least value gives false.
  if (!IsFinite(tolerance) || tolerance < least) return TVX_INVALID_DATA;
  stored = tolerance;
  return TVX_NO_ERROR;
}

}  // namespace

TVX_ERROR ug_part::GridSetOptions(int option1, int option2, int option3) {
  const std::array options = {option1, option2, option3};
  // The three options are checked before they are stored together, so (1, 2, 3) changes none of
  // them.
  for (int option : options) {
    if (option != 1 && option != 2) return TVX_INVALID_DATA;
  }
  return Change([&] {
    PreferencesOf(*this).gridOptions = options;
    return TVX_NO_ERROR;
  });
}

TVX_ERROR ug_part::SetAngleTolerance(double tolerance) {
  return Change([&] {
    return StoreTolerance(PreferencesOf(*this).angleTolerance, tolerance, kLeastAngleTolerance);
  });
}

TVX_ERROR ug_part::SetDistanceTolerance(double tolerance) {
  return Change([&] {
    // The limit depends on the part's unit: 1e-6 is accepted in an inch part and refused in a
    // millimetre part.
    return StoreTolerance(PreferencesOf(*this).distanceTolerance, tolerance,
                          inch ? kLeastInchTolerance : kLeastMillimeterTolerance);
  });
}

TVX_ERROR ug_part::SetDefaultDensity(double density, TVX_DENSITY_UNITS units) {
  // A finite density can still overflow in the conversion, so both numbers are tested.
  if (!AllFinite(density, ToKilogramsPerCubicMeter(density, units))) return TVX_INVALID_DATA;
  return Change([&] {
    Preferences& preferences = PreferencesOf(*this);
    // The density is kept as given with its unit, and also converted. The three fields must change
    // together.
    preferences.density = density;
    preferences.densityUnits = units;
    preferences.defaultBodyDensity = ToKilogramsPerCubicMeter(density, units);
    return TVX_NO_ERROR;
  });
}

}  // namespace Tessra
