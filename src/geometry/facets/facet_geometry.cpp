// From the caller's points and facets to the data of a facet segment.

#include <algorithm>

#include "geometry/facets/facet_data.h"
#include "part/part.h"

namespace Tessra {
namespace {

void Append(std::vector<float>& list, const Vec3& values) {
  for (double value : values) list.push_back(static_cast<float>(value));
}

void AppendVertex(ug_FacetModelData& model, const Vec3& point, double unitsPerMeter) {
  Append(model.coordinates, point / unitsPerMeter);
  for (size_t axis = 0; axis < 3; ++axis) {
    model.boxMin[axis] = std::min(model.boxMin[axis], point[axis]);
    model.boxMax[axis] = std::max(model.boxMax[axis], point[axis]);
  }
}

uint32_t FindOrAddFacetVertex(ug_FacetModelData& model, const Vec3& point, double unitsPerMeter) {
  const uint32_t number = model.vertexTable.FindOrAdd(point, model.VertexCount());
  if (number == model.VertexCount()) AppendVertex(model, point, unitsPerMeter);
  return number;
}

uint32_t FindOrAddFacetNormal(ug_FacetModelData& model, const Vec3& normal) {
  const uint32_t number = model.normalTable.FindOrAdd(normal, model.NormalCount());
  if (number == model.NormalCount()) Append(model.normals, normal);
  return number;
}

Vec3 PlaneNormal(const CallerMesh& mesh, const TVX_Facet& facet) {
  if (facet.vertexCount < 3) return {};
  const auto corner = [&](int i) { return ToVec3(mesh.points[facet.vertices[i]]); };
  return TriangleNormal(corner(0), corner(1), corner(2));
}

// A negative number counts as a large one.
template <class Number>
bool AllBelow(const Number* numbers, int count, size_t limit) {
  return numbers != nullptr && std::all_of(numbers, numbers + count, [&](Number number) {
           return static_cast<uint32_t>(number) < limit;
         });
}

}  // namespace

bool CallerMesh::IsValid() const {
  return std::ranges::all_of(facets, [&](const TVX_Facet& facet) {
    return facet.vertexCount >= 1 && AllBelow(facet.vertices, facet.vertexCount, points.size()) &&
           (normals.empty() || AllBelow(facet.normals, facet.vertexCount, normals.size()));
  });
}

void FillFacetData(OmSegment& facetSegment, const CallerMesh& mesh) {
  ug_FacetModelData& model = ModelDataOf(facetSegment);
  const double unitsPerMeter = MeshUnitsPerMeter(facetSegment.part.inch);
  if (!mesh.points.empty()) model.boxMin = model.boxMax = ToVec3(mesh.points.front());
  model.coordinates.reserve(3 * mesh.points.size());
  for (const auto& point : mesh.points) AppendVertex(model, ToVec3(point), unitsPerMeter);
  if (mesh.normals.empty()) {
    // Each facet brings at most one new normal. Room for all costs less than growing, since the
    // pages that stay unused are never touched.
    model.normals.reserve(3 * mesh.facets.size());
    model.normalTable.Reserve(mesh.facets.size());
  } else {
    model.normals.reserve(3 * mesh.normals.size());
  }
  for (const auto& normal : mesh.normals) Append(model.normals, ToVec3(normal));

  FacetList& list = TopologyDataOf(facetSegment).facets;
  list.ends.reserve(mesh.facets.size());
  list.vertices.reserve(3 * mesh.facets.size());
  list.normals.reserve(3 * mesh.facets.size());
  for (const TVX_Facet& facet : mesh.facets) {
    const bool ownNormals = !mesh.normals.empty();
    const uint32_t planeNormal =
        ownNormals ? 0 : FindOrAddFacetNormal(model, PlaneNormal(mesh, facet));
    for (int i = 0; i < facet.vertexCount; ++i) {
      list.vertices.push_back(facet.vertices[i]);
      list.normals.push_back(ownNormals ? facet.normals[i] : planeNormal);
    }
    list.ends.push_back(static_cast<uint32_t>(list.vertices.size()));
  }
}

uint32_t AddFacet(OmSegment& facetSegment, std::span<const TVX_Point> points) {
  ug_FacetModelData& model = ModelDataOf(facetSegment);
  FacetList& list = TopologyDataOf(facetSegment).facets;
  const double unitsPerMeter = MeshUnitsPerMeter(facetSegment.part.inch);
  const auto corner = [&](size_t i) { return Vec3{points[i].x, points[i].y, points[i].z}; };

  const uint32_t normal =
      FindOrAddFacetNormal(model, TriangleNormal(corner(0), corner(1), corner(2)));
  if (list.size() == 0) model.boxMin = model.boxMax = corner(0);
  for (size_t i = 0; i < points.size(); ++i) {
    list.vertices.push_back(FindOrAddFacetVertex(model, corner(i), unitsPerMeter));
    list.normals.push_back(normal);
  }
  list.ends.push_back(static_cast<uint32_t>(list.vertices.size()));
  return list.size() - 1;
}

}  // namespace Tessra
