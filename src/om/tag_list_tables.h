// The tables from which NX 1 to NX 8 make the tag list of the main segment.

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Tessra {

enum class ClassMatch { kExact, kLoose };

// A class whose objects stand in the list with their own tags.
struct TagListClass {
  std::string_view name;
  ClassMatch match;
  int firstOwnTag = 0;  // the instances before this one are seed objects
  int shift = 0;        // from an object's number to its position
};

struct MainTagTables {
  // Every class order begins with the point and the six curves.
  static constexpr size_t kWireFrameClasses = 7;

  std::span<const TagListClass> classOrder;
  std::span<const uint32_t> seedTags;  // for the other positions, in turn
};

MainTagTables FindMainTagTables(int version);

}  // namespace Tessra
