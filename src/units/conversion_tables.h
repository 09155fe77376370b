// The factors that take a value to the base unit of its measure.

#pragma once

#include <array>
#include <span>

namespace Tessra {

struct ConversionRow {
  int measure;
  int baseUnit;
  // By unit index, from 1. A zero stands for no factor or no offset.
  std::array<double, 12> factors;
  std::array<double, 12> offsets{};
};

using ConversionTable = std::span<const ConversionRow>;

ConversionTable PartUnitConversionTable(bool inch);
// The few measures for which the property tables of NX 7 and NX 8 have other base units.
ConversionTable PartUnitConversionTable27To31(bool inch);

}  // namespace Tessra
