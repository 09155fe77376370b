#include "geometry/facets/point_table.h"

#include <algorithm>
#include <bit>

namespace Tessra {
namespace {

uint32_t Hash(const Vec3& point) {
  uint64_t hash = 0;
  for (double coordinate : point) {
    // Adding 0 turns -0 into 0, to which it is equal.
    hash = (hash ^ std::bit_cast<uint64_t>(coordinate + 0.0)) * 0x9E3779B97F4A7C15;
    hash ^= hash >> 32;
  }
  return static_cast<uint32_t>(hash * 0x9E3779B97F4A7C15 >> 32);
}

}  // namespace

uint32_t PointTable::FindOrAdd(const Vec3& point, uint32_t nextNumber) {
  if (point != point) return nextNumber;  // NaN equals nothing
  if (2 * entries_.size() >= slots_.size()) Grow();

  const uint32_t hash = Hash(point);
  const size_t mask = slots_.size() - 1;
  size_t i = hash & mask;
  for (; slots_[i].entry != 0; i = (i + 1) & mask) {
    if (slots_[i].hash != hash) continue;
    const Entry& entry = entries_[slots_[i].entry - 1];
    if (entry.point == point) return entry.number;
  }
  entries_.push_back({point, nextNumber});
  slots_[i] = {hash, static_cast<uint32_t>(entries_.size())};
  return nextNumber;
}

void PointTable::Grow() {
  std::vector<Slot> grown(std::max<size_t>(16, 2 * slots_.size()));
  const size_t mask = grown.size() - 1;
  for (const Slot& slot : slots_) {
    if (slot.entry == 0) continue;
    size_t i = slot.hash & mask;
    while (grown[i].entry != 0) i = (i + 1) & mask;
    grown[i] = slot;
  }
  slots_ = std::move(grown);
}

}  // namespace Tessra
