// Which class derives from which, in the generations before NX 10, whose dictionaries do not say.

#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "om/dictionaries/class_dictionary.h"

namespace Tessra {

struct ClassFamily {
  std::string_view parent;
  std::string_view children;  // separated by single spaces
  VersionRange versions = kAlways;
};

using ClassHierarchy = BySegmentKind<std::span<const ClassFamily>>;

extern const ClassHierarchy kV15Hierarchy;
extern const ClassHierarchy kNx1Hierarchy;  // also NX 3
extern const ClassHierarchy kNx5Hierarchy;  // also NX 7 and NX 8

// Entry k is the parent of the k-th class of a segment that the hierarchy does not name.
std::span<const std::string_view> PositionalParents(int version, OmSegmentKind kind);

// Calls `visit(child, parent)` for each class that the families name in this generation.
constexpr void ForEachChild(std::span<const ClassFamily> families, int version, auto&& visit) {
  for (const auto& [parent, children, versions] : families) {
    if (!versions.Contains(version)) continue;
    for (size_t start = 0; start < children.size();) {
      const size_t end = std::min(children.find(' ', start), children.size());
      visit(children.substr(start, end - start), parent);
      start = end + 1;
    }
  }
}

constexpr int CountChildren(std::span<const ClassFamily> families, int version) {
  int count = 0;
  ForEachChild(families, version, [&](std::string_view, std::string_view) { ++count; });
  return count;
}

}  // namespace Tessra
