// The two records of a facet segment, which hold one mesh, and how they are filled.

#pragma once

#include <optional>
#include <span>
#include <vector>

#include "geometry/facets/adjacency.h"
#include "geometry/facets/point_table.h"
#include "om/entity.h"
#include "tvx/geometry.h"

namespace Tessra {

// A mesh's lengths are written in metres.
constexpr double MeshUnitsPerMeter(bool inch) { return inch ? 39.3701 : 1000.0; }

class ug_FacetModelData final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  uint32_t VertexCount() const { return static_cast<uint32_t>(coordinates.size() / 3); }
  uint32_t NormalCount() const { return static_cast<uint32_t>(normals.size() / 3); }

  std::vector<float> coordinates;  // in metres
  std::vector<float> normals;

  // The box around the vertices, in the part's units.
  Vec3 boxMin{};
  Vec3 boxMax{};

  // What the library numbered itself, so that it can use it again.
  PointTable vertexTable;
  PointTable normalTable;
};

class ug_FacetTopologyData final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
  void SetColor(uint16_t index) override { ownColor = index; }

  // Finds what lies across each edge before the stream grows, so that the search's memory is
  // free again by then. Write finds it itself when this has not run.
  void PrepareEdgeWords(const OmSegment& segment);

  uint16_t ownColor = 0xFFFF;  // of the facets that have no other
  TVX_Facet_Parameters parameters{};
  std::vector<TVX_FacetColourRecord> colourRecords;
  FacetList facets;

 private:
  std::optional<std::vector<uint32_t>> edgeWords_;  // until written
};

// Both exist from the creation of the mesh.
ug_FacetModelData& ModelDataOf(const OmSegment& facetSegment);
ug_FacetTopologyData& TopologyDataOf(const OmSegment& facetSegment);

// A whole mesh as the caller gives it.
struct CallerMesh {
  std::span<const double[3]> points;
  std::span<const TVX_Facet> facets;
  std::span<const double[3]> normals;  // when there are none, each facet gets that of its plane

  // Every facet has corners, and each of their numbers is in range.
  bool IsValid() const;
};

// Puts a valid mesh into a new facet segment.
void FillFacetData(OmSegment& facetSegment, const CallerMesh& mesh);

// Adds a facet of three or more points and returns its number.
uint32_t AddFacet(OmSegment& facetSegment, std::span<const TVX_Point> points);

}  // namespace Tessra
