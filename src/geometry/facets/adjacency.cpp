// An edge word is a facet number plus one of
//
//   0x00000000  that facet lies across the edge
//   0x80000000  the same, in a facet that also has a free edge
//   0x40000000  a free edge; that facet ends the fan around the edge's first corner
//   0xC0000000  a free edge without such a fan; the number is the facet's own

#include "geometry/facets/adjacency.h"

#include <algorithm>
#include <numeric>

namespace Tessra {
namespace {

constexpr uint32_t kShared = 0x80000000;
constexpr uint32_t kFanEnd = 0x40000000;
constexpr uint32_t kFree = 0xC0000000;
constexpr uint32_t kNoFacet = 0xFFFFFFFF;

size_t Next(size_t corner, size_t count) { return corner + 1 == count ? 0 : corner + 1; }
size_t Previous(size_t corner, size_t count) { return (corner == 0 ? count : corner) - 1; }

class Adjacency {
 public:
  Adjacency(const FacetList& facets, size_t vertexCount)
      : facets_(facets), firstUse_(vertexCount + 2), uses_(facets.vertices.size()) {
    // Counted two places on, so that filling moves each start to where it belongs.
    for (uint32_t vertex : facets.vertices) ++firstUse_[vertex + 2];
    std::partial_sum(firstUse_.begin(), firstUse_.end(), firstUse_.begin());
    for (uint32_t facet = 0; facet < facets.size(); ++facet) {
      const auto corners = facets.VerticesOf(facet);
      const size_t n = corners.size();
      for (size_t i = 0; i < n; ++i) {
        uses_[firstUse_[corners[i] + 1]++] = {facet, corners[Previous(i, n)], corners[Next(i, n)]};
      }
    }
  }

  void ComputeEdgeNeighbours(uint32_t facet, std::span<uint32_t> words) const {
    const auto corners = facets_.VerticesOf(facet);
    for (size_t i = 0; i < corners.size(); ++i) {
      const uint32_t across = FindEdge(corners[i], corners[Next(i, corners.size())], facet, facet);
      words[i] = across != kNoFacet ? kShared + across : kFree + facet;
    }
  }

  void MarkBoundaryEdges(uint32_t facet, std::span<uint32_t> words) {
    const auto freeEdges = static_cast<size_t>(std::ranges::count(words, kFree + facet));
    if (freeEdges == 0) {
      for (uint32_t& word : words) word += kShared;
    } else if (freeEdges < words.size()) {
      // Once one walk has found a fan, every later free edge of the facet counts as having one.
      bool found = false;
      for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] != kFree + facet) continue;
        const uint32_t last = WalkFan(facet, i);
        found = found || last != facet;
        if (found) words[i] = kFanEnd + last;
      }
    }
  }

 private:
  // A corner of a facet, with the vertices on either side of it.
  struct Use {
    uint32_t facet;
    uint32_t previous;
    uint32_t next;
  };

  std::span<const Use> UsesOf(uint32_t vertex) const {
    return {uses_.data() + firstUse_[vertex], firstUse_[vertex + 1] - firstUse_[vertex]};
  }

  // The first facet but the two given that has an edge between the vertices. Either vertex leads
  // to it; the one with fewer facets keeps the apex of a fine cone from costing quadratic time.
  uint32_t FindEdge(uint32_t a, uint32_t b, uint32_t except1, uint32_t except2) const {
    if (UsesOf(b).size() < UsesOf(a).size()) std::swap(a, b);
    for (const Use& use : UsesOf(a)) {
      if ((use.previous == b || use.next == b) && use.facet != except1 && use.facet != except2) {
        return use.facet;
      }
    }
    return kNoFacet;
  }

  // The corner that the format takes as facing an edge: the right one in a triangle only.
  static uint32_t FacingCorner(std::span<const uint32_t> corners, size_t edge) {
    return corners[(edge + 2) % 3 % corners.size()];
  }

  uint32_t CornerFacing(uint32_t facet, uint32_t v, uint32_t w) const {
    const auto corners = facets_.VerticesOf(facet);
    for (size_t j = 0; j + 1 < corners.size(); ++j) {
      if (std::minmax(corners[j], corners[j + 1]) == std::minmax(v, w)) {
        return FacingCorner(corners, j);
      }
    }
    return corners[1 % corners.size()];  // the edge that closes the facet
  }

  // The last facet of the fan around a corner, or `start` when there is no other.
  uint32_t WalkFan(uint32_t start, size_t corner) {
    const auto corners = facets_.VerticesOf(start);
    const uint32_t pivot = corners[corner];
    uint32_t rim = FacingCorner(corners, corner);
    uint32_t current = start;

    lastWalk_.resize(facets_.size());
    ++walk_;
    while (lastWalk_[current] != walk_) {
      lastWalk_[current] = walk_;
      const uint32_t next = FindEdge(pivot, rim, start, current);
      if (next == kNoFacet) break;
      rim = CornerFacing(next, pivot, rim);
      current = next;
    }
    return current;
  }

  const FacetList& facets_;
  std::vector<uint32_t> firstUse_;  // by vertex
  std::vector<Use> uses_;           // by vertex, then by facet
  std::vector<uint32_t> lastWalk_;  // by facet: the latest walk that passed it
  uint32_t walk_ = 0;
};

// Clears the flag of the shared edge before a facet's first fan. The format tests the whole top
// byte, not just the two flags.
void FixChainStarts(std::span<uint32_t> words) {
  const auto is = [](uint32_t word, uint32_t flags) { return word >> 24 == flags >> 24; };
  if (std::ranges::any_of(words, [&](uint32_t word) { return is(word, kFree); })) return;
  for (size_t i = 0; i < words.size(); ++i) {
    uint32_t& previous = words[Previous(i, words.size())];
    if (is(words[i], kFanEnd) && is(previous, kShared)) {
      previous += kShared;
      return;
    }
  }
}

}  // namespace

std::vector<uint32_t> ComputeEdgeWords(const FacetList& facets, size_t vertexCount) {
  Adjacency adjacency(facets, vertexCount);
  std::vector<uint32_t> words(facets.vertices.size());
  size_t begin = 0;
  for (uint32_t facet = 0; facet < facets.size(); ++facet) {
    const std::span own(words.data() + begin, facets.ends[facet] - begin);
    adjacency.ComputeEdgeNeighbours(facet, own);
    adjacency.MarkBoundaryEdges(facet, own);
    FixChainStarts(own);
    begin = facets.ends[facet];
  }
  return words;
}

}  // namespace Tessra
