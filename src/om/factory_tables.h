// The rules of the two entity factories.

#pragma once

#include <span>
#include <string_view>

#include "om/factory.h"

namespace Tessra {

enum class NameTest { kIs, kIsAnyCase, kContains, kBeginsWith };

// The first rule of a list that a class name passes decides: it names the maker, or else a further
// list that takes over for good.
struct FactoryRule {
  NameTest test;
  std::string_view text;
  EntityMaker make = nullptr;
  std::span<const FactoryRule> (*subList)() = nullptr;
};

std::span<const FactoryRule> RulesByName();
std::span<const FactoryRule> RulesByKind(OmSegmentKind kind);

template <class T, auto... kArguments>
StoredEntity Make(EntityStorage& storage) {
  return storage.Create<T>(kArguments...);
}

}  // namespace Tessra
