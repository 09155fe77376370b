// The GD&T rules that NX expects in a part. The library only carries them.

#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Tessra {

// A type of feature and the run of characteristic rules that applies to it.
struct FeatureTypeRules {
  uint16_t code;
  uint32_t firstRule;
  uint32_t ruleCount;
};

using CharacteristicRule = std::array<uint16_t, 5>;

std::span<const FeatureTypeRules> GdtFeatureTypes();
std::span<const CharacteristicRule> GdtCharacteristicRules();

}  // namespace Tessra
