// How a builder tells a segment which NX classes its objects need.
//
// A builder keeps its classes in a constexpr table, in the order of declaration, and hands the
// table to OmSegment::Declare, which takes the rows of the part's generation:
//
//   // clang-format off
//   constexpr ClassDeclaration kGroupClass[] = {
//     // versions, class, module, module version, class number, anchor, parent, class ids
//     {UpTo(kNx1),  "GROUP",      kOwnModule, 1,                      100, "ES_part_attribute"},
//     {From(kNx5),  "UGS::GROUP", kOwnModule, {{kNx5, 3}, {kNx8, 4}}, 100, "UGS::LAYER_category",
//      "UGS::SO", {0x106885B9, 0xC046FDE2}},
//   };
//   // clang-format on
//
// The first declaration of a class counts, its place in the class table included, so tables that
// merely look alike must stay apart.

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "om/versions.h"

namespace Tessra {

// Written from NX 12.
struct ClassIds {
  uint32_t a = 0;
  uint32_t b = 0;
};

inline constexpr std::string_view kOwnModule;  // the module has the name of the class
inline constexpr std::string_view kAtEnd;      // no anchor
inline constexpr std::string_view kNoParent;

struct ClassDeclaration {
  VersionRange versions;
  std::string_view name;
  std::string_view module;
  ByVersion moduleVersion = 0;
  uint32_t number = 0;
  // The class goes directly after its anchor, or at the end when the segment has no such class.
  std::string_view anchor = kAtEnd;
  std::string_view parent = kNoParent;
  ClassIds ids;
  // Classes that keep their place when they directly follow the anchor.
  std::array<std::string_view, 8> followers;
};

}  // namespace Tessra
