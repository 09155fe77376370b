/*
 * Matches RGB colours with the numbered entries of a part's palette and lets single entries be
 * replaced. Input is first turned into whole levels, then compared with a list of candidates kept
 * beside the entries, because V15 has colours to match but no entries. Colours inside the 0 to 255
 * cube are compared only with the contenders of their cell, a list worked out on first use and
 * dropped by each Set. The first candidate at the least whole distance wins, so the candidates
 * have to stay in index order.
 */
#include "structure/display/palette.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "part/part.h"
#include "structure/display/creation_defaults.h"
#include "structure/display/palette_tables.h"

namespace Tessra {
namespace {

constexpr int64_t kTooFar = 265;

// The most that can be counted in tenths in 32 bits.
constexpr int32_t kMaxTenths = std::numeric_limits<int32_t>::max() / 10;
// Also keeps the distances in range: two levels differ by at most about 4.3e8, which fits 32 bits,
// and three such squares fit 64.
constexpr double kMaxLevel = kMaxTenths;

constexpr int kCellSide = 16;
constexpr int kCellsPerAxis = 256 / kCellSide;

constexpr int64_t Square(int64_t value) { return value * value; }

int64_t WholeRoot(int64_t square) {
  return static_cast<int64_t>(std::sqrt(static_cast<double>(square)));
}

// Rounds by the first decimal alone: halves go up, and negative values towards zero.
RgbLevels ToLevels(const Vec3& rgb) {
  const bool fractions = std::ranges::all_of(rgb, [](double value) { return value <= 1.0; });
  RgbLevels levels;
  for (size_t i = 0; i < 3; ++i) {
    const double level = fractions ? rgb[i] * 255.0 : rgb[i];
    // Clamping first keeps the cast within 32 bits. A fraction of 0.5 becomes 127.5, then 1275
    // tenths, and so level 128; 127.49 gives 1274 tenths and level 127.
    const auto tenths = static_cast<int32_t>(std::clamp(level, -kMaxLevel, kMaxLevel) * 10.0);
    levels[i] = tenths / 10 + (tenths % 10 >= 5 ? 1 : 0);
  }
  return levels;
}

int64_t SquaredDistance(const RgbLevels& a, const RgbLevels& b) {
  return Square(a[0] - b[0]) + Square(a[1] - b[1]) + Square(a[2] - b[2]);
}

// One cell of the colour cube.
struct Cell {
  RgbLevels NearestTo(RgbLevels levels) const {
    for (size_t i = 0; i < 3; ++i) levels[i] = std::clamp(levels[i], Low(i), High(i));
    return levels;
  }
  RgbLevels FarthestFrom(RgbLevels levels) const {
    // The axes are independent, so the farther end of each gives the farthest corner. Between 16
    // and 31, level 20 takes 31 and level 24 takes 16.
    for (size_t i = 0; i < 3; ++i) levels[i] = 2 * levels[i] > Low(i) + High(i) ? Low(i) : High(i);
    return levels;
  }
  int32_t Low(size_t axis) const { return position[axis] * kCellSide; }
  int32_t High(size_t axis) const { return Low(axis) + kCellSide - 1; }
  size_t Number() const {
    return (position[0] * kCellsPerAxis + position[1]) * kCellsPerAxis + position[2];
  }

  std::array<int32_t, 3> position;
};

}  // namespace

PaletteColor PaletteColor::FromLevels(int index, const RgbLevels& levels, std::string_view name) {
  return {
      index, levels, {levels[0] / 255.0, levels[1] / 255.0, levels[2] / 255.0}, std::string(name)};
}

PaletteColor PaletteColor::FromRgb(int index, const Vec3& rgb, std::string_view name) {
  return {index, ToLevels(rgb), rgb, std::string(name)};
}

PartColorPalette::PartColorPalette(const ug_part& part) : entries_(BuiltInPalette(part.version)) {
  const auto addCandidate = [this](const RgbLevels& levels) {
    candidates_.push_back({levels, static_cast<uint16_t>(candidates_.size() + 1)});
  };
  if (part.version == kV15) std::ranges::for_each(V15Colors(), addCandidate);
  for (const PaletteColor& entry : entries_) {
    if (entry.index > 0) addCandidate(entry.levels);
  }
}

const PaletteColor* PartColorPalette::Find(int index) const {
  if (entries_.empty() || index < entries_.front().index || index > kPaletteSize) return nullptr;
  return &entries_[index - entries_.front().index];
}

void PartColorPalette::Set(PaletteColor color) {
  candidates_.at(color.index - 1).levels = color.levels;
  cells_.clear();
  // NX 1 keeps its background first, so colour 37 is at position 37 there and at 36 in the later
  // palettes.
  PaletteColor& entry = entries_.at(color.index - entries_.at(0).index);
  entry = std::move(color);
}

const std::vector<PartColorPalette::Candidate>& PartColorPalette::CandidatesFor(
    const RgbLevels& levels) {
  if (std::ranges::any_of(levels, [](int32_t level) { return level < 0 || level > 255; })) {
    return candidates_;
  }
  const Cell cell = {{levels[0] / kCellSide, levels[1] / kCellSide, levels[2] / kCellSide}};
  cells_.resize(size_t{kCellsPerAxis} * kCellsPerAxis * kCellsPerAxis);
  std::vector<Candidate>& contenders = cells_[cell.Number()];
  if (!contenders.empty()) return contenders;

  // Every colour of the cell has a candidate within `reach`, so one that is farther from all of
  // the cell never wins.
  int64_t reach = std::numeric_limits<int64_t>::max();
  for (const Candidate& candidate : candidates_) {
    reach = std::min(reach, SquaredDistance(candidate.levels, cell.FarthestFrom(candidate.levels)));
  }
  // Goes up to the next whole distance to keep ties: a reach of 1000 has the root 31 and the limit
  // 1024, so a candidate at 1010 stays, since it may come first in the list.
  const int64_t limit = Square(WholeRoot(reach) + 1);
  for (const Candidate& candidate : candidates_) {
    if (SquaredDistance(candidate.levels, cell.NearestTo(candidate.levels)) < limit) {
      contenders.push_back(candidate);
    }
  }
  return contenders;
}

uint16_t PartColorPalette::Match(const Vec3& rgb) {
  // NaN fails this too.
  if (!std::ranges::all_of(rgb, [](double value) { return std::abs(value) <= kMaxLevel; }))
    return 0;

  const RgbLevels levels = ToLevels(rgb);
  uint16_t winner = 0;
  int64_t toBeat = Square(kTooFar);
  for (const Candidate& candidate : CandidatesFor(levels)) {
    const int64_t squared = SquaredDistance(candidate.levels, levels);
    if (squared < toBeat) {
      winner = candidate.index;
      // The next winner has to have a smaller whole distance. After a squared distance of 10 the
      // bar is 9, so a later candidate at 9 loses and one at 8 wins.
      toBeat = Square(WholeRoot(squared));
    }
  }
  return winner;
}

PartColorPalette& GetPalette(ug_part& part) { return part.State<PartColorPalette>(); }

uint16_t MatchPaletteColor(ug_part& part, const Vec3& rgb) { return GetPalette(part).Match(rgb); }

uint16_t NearestPaletteColor(ug_part& part, const Vec3& rgb) {
  const uint16_t index = MatchPaletteColor(part, rgb);
  return index != 0 ? index : static_cast<uint16_t>(GetCreationDefaults(part).color);
}

}  // namespace Tessra
