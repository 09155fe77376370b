// What lies across each edge of a mesh.

#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Tessra {

// The corners of all facets, one facet after the other.
struct FacetList {
  std::vector<uint32_t> vertices;  // for each corner
  std::vector<uint32_t> normals;   // for each corner
  std::vector<uint32_t> ends;      // for each facet, the number of corners up to its last

  uint32_t size() const { return static_cast<uint32_t>(ends.size()); }
  std::span<const uint32_t> VerticesOf(uint32_t facet) const {
    const uint32_t begin = facet == 0 ? 0 : ends[facet - 1];
    return {vertices.data() + begin, ends[facet] - begin};
  }
};

// One word for each corner, for the edge from it to the next: two flag bits and a facet number.
std::vector<uint32_t> ComputeEdgeWords(const FacetList& facets, size_t vertexCount);

}  // namespace Tessra
