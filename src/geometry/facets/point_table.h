// Gives equal points equal numbers.

#pragma once

#include <cstddef>
#include <cstdint>

#include "util/double_key_table.h"
#include "util/vector.h"

namespace Tessra {

class PointTable {
 public:
  // The number of the point that has exactly these coordinates. A new one gets `nextNumber`.
  uint32_t FindOrAdd(const Vec3& point, uint32_t nextNumber) {
    if (point != point) return nextNumber;  // NaN equals nothing
    return table_.FindOrAdd(point, nextNumber);
  }

  // Room for this many points in all; see DoubleKeyTable::Reserve.
  void Reserve(size_t pointCount) { table_.Reserve(pointCount); }

 private:
  DoubleKeyTable<Vec3, uint32_t> table_;
};

}  // namespace Tessra
