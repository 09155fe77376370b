// Gives equal points equal numbers. A flat hash table, since a mesh may bring millions.

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "util/vector.h"

namespace Tessra {

class PointTable {
 public:
  // The number of the point that has exactly these coordinates. A new one gets `nextNumber`.
  uint32_t FindOrAdd(const Vec3& point, uint32_t nextNumber);

  // Room for this many points in all, taken only as they come: the slots still grow with use, so
  // a generous bound keeps a table of few points small.
  void Reserve(size_t pointCount) { entries_.reserve(pointCount); }

 private:
  struct Entry {
    Vec3 point;
    uint32_t number;
  };
  struct Slot {
    uint32_t hash = 0;
    uint32_t entry = 0;  // 1-based; 0 in a free slot
  };

  void Grow();

  std::vector<Entry> entries_;
  std::vector<Slot> slots_;  // a power of two of them, at most half in use
};

}  // namespace Tessra
