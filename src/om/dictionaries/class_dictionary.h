// The class dictionaries: for each generation and kind of segment, the classes that NX expects in
// a new segment, in the order of their class indexes, and the objects that they start with.

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "om/class_declaration.h"
#include "om/object_types.h"

namespace Tessra {

// The ids of the facet data classes where they are not known: in NX 12, NX 2212 and NX 2412.
inline constexpr ClassIds kUnknownIds;

struct SeedClass {
  std::string_view name;
  std::string_view module;
  uint32_t moduleVersion;
  uint32_t number;
  int seedCount;
  std::string_view parent = kNoParent;  // counts from NX 10
  ClassIds ids = {};                    // count from NX 12
};

struct OmClassDictionary {
  std::span<const SeedClass> classes;
  // The object-manager tags of all seed objects, in class order. Empty where the objects carry
  // none, because the tag list has fixed ones for them.
  std::span<const uint32_t> seedTags;
};

// Without classes for the fifth segment, and for a facet segment of V15.
OmClassDictionary FindClassDictionary(int version, OmSegmentKind kind);

// ---- For the tables.

template <class T>
struct BySegmentKind {
  T main = {};
  T cm = {};
  T ess = {};
  T occ = {};
  T facet = {};

  constexpr T operator[](OmSegmentKind kind) const {
    switch (kind) {
      case OmSegmentKind::kMain: return main;
      case OmSegmentKind::kCm: return cm;
      case OmSegmentKind::kEss: return ess;
      case OmSegmentKind::kOcc: return occ;
      case OmSegmentKind::kFacet: return facet;
      default: return {};
    }
  }
};

using GenerationDictionaries = BySegmentKind<OmClassDictionary>;

extern const GenerationDictionaries kV15Dictionaries;
extern const GenerationDictionaries kNx1Dictionaries;
extern const GenerationDictionaries kNx3Dictionaries;
extern const GenerationDictionaries kNx5Dictionaries;
extern const GenerationDictionaries kNx7Dictionaries;
extern const GenerationDictionaries kNx8Dictionaries;
extern const GenerationDictionaries kNx10Dictionaries;
extern const GenerationDictionaries kNx12Dictionaries;
extern const GenerationDictionaries kNx1980Dictionaries;
extern const GenerationDictionaries kNx2212Dictionaries;
extern const GenerationDictionaries kNx2412Dictionaries;

constexpr size_t CountSeedObjects(std::span<const SeedClass> classes) {
  size_t count = 0;
  for (const SeedClass& seedClass : classes) count += seedClass.seedCount;
  return count;
}

}  // namespace Tessra
