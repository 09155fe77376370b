// A flat hash table whose keys are made of doubles and compare with ==, so -0 finds 0. Tables of
// points, normals and matrices may hold millions of entries, where a node for each would cost.

#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tessra {

template <class Key, class Value>
class DoubleKeyTable {
  static_assert(sizeof(Key) % sizeof(double) == 0, "a key is made of doubles");

 public:
  // The value of the key, or null. The pointer holds until the next addition.
  Value* Find(const Key& key) {
    if (slots_.empty()) return nullptr;
    const uint32_t hash = Hash(key);
    for (size_t i = hash & Mask(); slots_[i].entry != 0; i = (i + 1) & Mask()) {
      Entry& entry = entries_[slots_[i].entry - 1];
      if (slots_[i].hash == hash && entry.key == key) return &entry.value;
    }
    return nullptr;
  }

  // The value of the key, which a new key takes from `value`. A key with NaN is never found, so it
  // had better not be added.
  Value& FindOrAdd(const Key& key, const Value& value) {
    if (2 * entries_.size() >= slots_.size()) Grow();
    const uint32_t hash = Hash(key);
    size_t i = hash & Mask();
    for (; slots_[i].entry != 0; i = (i + 1) & Mask()) {
      Entry& entry = entries_[slots_[i].entry - 1];
      if (slots_[i].hash == hash && entry.key == key) return entry.value;
    }
    entries_.push_back({key, value});
    slots_[i] = {hash, static_cast<uint32_t>(entries_.size())};
    return entries_.back().value;
  }

  // Room for this many keys in all, taken only as they come: the slots still grow with use, so a
  // generous bound keeps a table of few keys small.
  void Reserve(size_t keyCount) { entries_.reserve(keyCount); }

 private:
  struct Entry {
    Key key;
    Value value;
  };
  struct Slot {
    uint32_t hash = 0;
    uint32_t entry = 0;  // 1-based; 0 in a free slot
  };

  static uint32_t Hash(const Key& key) {
    uint64_t hash = 0;
    for (double part : std::bit_cast<std::array<double, sizeof(Key) / sizeof(double)>>(key)) {
      // Adding 0 turns -0 into 0, to which it is equal.
      hash = (hash ^ std::bit_cast<uint64_t>(part + 0.0)) * 0x9E3779B97F4A7C15;
      hash ^= hash >> 32;
    }
    return static_cast<uint32_t>(hash * 0x9E3779B97F4A7C15 >> 32);
  }

  size_t Mask() const { return slots_.size() - 1; }

  // A power of two of slots, at most half of them in use.
  void Grow() {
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

  std::vector<Entry> entries_;
  std::vector<Slot> slots_;
};

}  // namespace Tessra
