// The physical quantities of the unit library, by measure index.

#pragma once

#include <array>
#include <span>
#include <string_view>

namespace Tessra {

inline constexpr int kMeasureCount = 88;

struct MeasureRow {
  // In NX 3, 5, 7, 8 and 10; 0 where the generation lacks the measure.
  std::array<int, 5> unitCounts;
  // Of mass, length, time, temperature, electric charge and angle.
  std::array<int, 6> exponents{};
  // Only the generations up to NX 8 write names and exponents.
  std::string_view name{};
};

std::span<const MeasureRow> UnitMeasureTable();

}  // namespace Tessra
