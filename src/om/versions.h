// The format generations, and the two ways in which tables and records depend on them.

#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "tvx/basics.h"

namespace Tessra {

inline constexpr int kV15 = TVX_VERSION_V15;        // 15: one plain file
inline constexpr int kNx1 = TVX_VERSION_NX1;        // 19: compound files
inline constexpr int kNx3 = TVX_VERSION_NX3;        // 21: optional values in records
inline constexpr int kNx5 = TVX_VERSION_NX5;        // 25: "UGS::" class names
inline constexpr int kNx7 = TVX_VERSION_NX7;        // 27
inline constexpr int kNx8 = TVX_VERSION_NX8;        // 29: attributes as member lists
inline constexpr int kNx10 = TVX_VERSION_NX10;      // 32: chains instead of rings
inline constexpr int kNx12 = TVX_VERSION_NX12;      // 34: the single-file container, class ids
inline constexpr int kNx1980 = TVX_VERSION_NX1980;  // 40: 64-bit segment lengths
inline constexpr int kNx2212 = TVX_VERSION_NX2212;  // 43
inline constexpr int kNx2412 = TVX_VERSION_NX2412;  // 47

inline constexpr std::array kVersions = {kV15,  kNx1,  kNx3,    kNx5,    kNx7,   kNx8,
                                         kNx10, kNx12, kNx1980, kNx2212, kNx2412};

// The generations that a table row applies to; both ends count.
struct VersionRange {
  int first = kVersions.front();
  int last = kVersions.back();

  constexpr bool Contains(int version) const { return first <= version && version <= last; }
};

inline constexpr VersionRange kAlways;
constexpr VersionRange Only(int version) { return {version, version}; }
constexpr VersionRange From(int first) { return {first, kVersions.back()}; }
constexpr VersionRange UpTo(int last) { return {kVersions.front(), last}; }
constexpr VersionRange Between(int first, int last) { return {first, last}; }

// A number that changes from one generation to another: {{kV15, 4}, {kNx1, 6}, {kNx5, 8}} is 4 in
// V15, 6 in NX 1 and NX 3, and 8 from NX 5 on. The first step also holds before its generation.
class ByVersion {
 public:
  struct Step {
    int from;
    uint32_t value;
  };

  constexpr ByVersion(uint32_t always) : ByVersion({{kV15, always}}) {}
  constexpr ByVersion(std::initializer_list<Step> steps) {
    for (const Step& step : steps) steps_[count_++] = step;
  }

  constexpr uint32_t operator()(int version) const {
    int i = count_ - 1;
    while (i > 0 && steps_[i].from > version) --i;
    return steps_[i].value;
  }

 private:
  std::array<Step, kVersions.size()> steps_{};
  int count_ = 0;
};

}  // namespace Tessra
