/*
 * Converts by table: the measure picks the row and the unit, counted from 1, the column. Where no
 * row applies, the first entry point returns its input and the second returns nothing.
 */
#include "units/conversion.h"

#include <algorithm>

#include "om/segment.h"
#include "part/part.h"
#include "units/conversion_tables.h"
#include "units/unit_type.h"

namespace Tessra {
namespace {

std::optional<Quantity> Convert(ConversionTable table, const Quantity& given) {
  const auto row = std::ranges::find(table, given.measure, &ConversionRow::measure);
  if (row == table.end()) return std::nullopt;

  double value = given.value;
  // With twelve columns, unit 0 or 13 skips the arithmetic, yet the result is still labelled with
  // the base unit.
  if (given.unit >= 1 && given.unit <= std::ssize(row->factors)) {
    if (const double factor = row->factors[given.unit - 1]; factor != 0) value *= factor;
    if (const double offset = row->offsets[given.unit - 1]; offset != 0) value += offset;
  }
  return Quantity{value, given.measure, row->baseUnit};
}

}  // namespace

Quantity ConvertToPartUnits(const OmSegment& segment, const Quantity& given) {
  if (segment.version < kNx3) return given;
  Quantity renumbered = given;
  if (Between(kNx5, kNx8).Contains(segment.version)) {
    renumbered.unit = UnitIndexFromNx10(given.measure, given.unit);
  }
  // For an unknown measure the caller's own unit number comes back, not the renumbered one.
  return Convert(PartUnitConversionTable(segment.part.inch), renumbered).value_or(given);
}

std::optional<Quantity> ConvertToPartUnits27To31(const OmSegment& segment, const Quantity& given) {
  if (!Between(kNx7, kNx8).Contains(segment.version)) return std::nullopt;
  return Convert(PartUnitConversionTable27To31(segment.part.inch), given);
}

}  // namespace Tessra
