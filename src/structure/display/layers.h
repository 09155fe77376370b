// The 256 layers of a part: which are shown and which can be selected. The work layer is
// ug_part::workLayer.

#pragma once

#include <array>
#include <cstdint>

#include "tvx/structure.h"

namespace Tessra {

class ug_part;

inline constexpr int kLayerCount = 256;

constexpr bool IsValidLayer(int layer) { return layer >= 1 && layer <= kLayerCount; }

// A set of layers as records hold it: layer n is bit n, counted through the words.
struct LayerMask {
  constexpr void Set(int layer, bool member) {
    const uint32_t bit = 1u << (layer % 32);
    uint32_t& word = words[layer / 32];
    word = member ? word | bit : word & ~bit;
  }

  std::array<uint32_t, 9> words{};
};

// A new part has only layer 1 in them.
struct LayerState {
  LayerMask visible = {{0b10}};
  LayerMask selectable = {{0b10}};  // a subset of the visible ones
};

const LayerState& GetLayerState(ug_part& part);

void SetLayerStatus(ug_part& part, int layer, TVX_LAYER_STATUS status);

}  // namespace Tessra
