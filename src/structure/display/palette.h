// The part's colour palette. Records hold colours only as indexes into it, so an RGB colour is
// matched with its nearest entry when the part is saved.

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/vector.h"

namespace Tessra {

class ug_part;

// The colours have the indexes 1 to 216.
inline constexpr int kPaletteSize = 216;

// Red, green and blue, nominally from 0 to 255.
using RgbLevels = std::array<int32_t, 3>;

struct PaletteColor {
  static PaletteColor FromLevels(int index, const RgbLevels& levels, std::string_view name);
  // `rgb` counts as fractions when no component is above 1, else as levels. Either way it is kept
  // and written as it is.
  static PaletteColor FromRgb(int index, const Vec3& rgb, std::string_view name);

  int index;
  RgbLevels levels;  // what is matched
  Vec3 fractions;    // what is written
  std::string name;
};

class PartColorPalette {
 public:
  explicit PartColorPalette(const ug_part& part);

  // By index. V15 has none, and NX 1 begins with its background as index 0.
  std::span<const PaletteColor> entries() const { return entries_; }
  // Null when there is no entry of that index.
  const PaletteColor* Find(int index) const;
  // Replaces the entry of the colour's index, which is from 1 to 216.
  void Set(PaletteColor color);

  // The index of the first entry at the least whole distance; 0 when that is 265 or more.
  uint16_t Match(const Vec3& rgb);

 private:
  struct Candidate {
    RgbLevels levels;
    uint16_t index;
  };

  const std::vector<Candidate>& CandidatesFor(const RgbLevels& levels);

  std::vector<PaletteColor> entries_;
  std::vector<Candidate> candidates_;
  // The colour cube is cut into cells. Each lists, once it was asked for, the few candidates that
  // can win inside it.
  std::vector<std::vector<Candidate>> cells_;
};

PartColorPalette& GetPalette(ug_part& part);

// The index of the colour that is nearest to `rgb`, which is given as for PaletteColor::FromRgb;
// 0 when none is near.
uint16_t MatchPaletteColor(ug_part& part, const Vec3& rgb);

// The same, but the part's default colour when none is near.
uint16_t NearestPaletteColor(ug_part& part, const Vec3& rgb);

}  // namespace Tessra
