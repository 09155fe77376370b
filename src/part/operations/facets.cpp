// The interface operations for meshes, with their checks.

#include <algorithm>
#include <cstring>

#include "geometry/facets/facet_data.h"
#include "geometry/facets/faceted_model.h"
#include "part/operations/finite_arguments.h"
#include "part/part.h"

namespace Tessra {
namespace {

// A null array passes only with a count of 0, and a negative count fails whatever the pointer.
bool IsArray(const void* first, int count) { return count == 0 || (count > 0 && first != nullptr); }

}  // namespace

TVX_ERROR ug_part::CreateFacetedModel(TVX_Facet_Parameters& parameters, unsigned int* tag,
                                      int pointCount, double (*points)[3], int facetCount,
                                      TVX_Facet* facets, int normalCount, double (*normals)[3]) {
  if (version == kV15) return TVX_NOT_SUPPORTED;
  if (tag == nullptr || !IsArray(points, pointCount) || !IsArray(facets, facetCount) ||
      !IsArray(normals, normalCount)) {
    return TVX_INVALID_DATA;
  }
  // The casts rely on IsArray() having refused negative counts, since -1 would turn into a huge
  // size.
  const CallerMesh mesh = {{points, static_cast<size_t>(pointCount)},
                           {facets, static_cast<size_t>(facetCount)},
                           {normals, static_cast<size_t>(normalCount)}};
  if (!mesh.IsValid()) return TVX_INVALID_DATA;
  // Finite as a double is not enough here: 1e39 is finite but lies beyond the float limit of about
  // 3.4e38. Points are judged after scaling to mesh units, because the scaling can carry a value
  // over that limit; normals are judged unscaled.
  if (!IsFinite(parameters) ||
      !IsFiniteAsFloat(PointsAt(points, pointCount), MeshUnitsPerMeter(inch)) ||
      !IsFiniteAsFloat(PointsAt(normals, normalCount))) {
    return TVX_INVALID_DATA;
  }

  return Change([&] {
    // The qualifier is needed because inside the member function the plain name finds the members
    // and hides the free function.
    const ug_FacetTopology& model = Tessra::CreateFacetedModel(*this, parameters);
    FillFacetData(*model.facetSegment, mesh);
    *tag = model.tag;
    return TVX_NO_ERROR;
  });
}

TVX_ERROR ug_part::CreateFacetedModel(TVX_Facet_Parameters& parameters, unsigned int* tag) {
  if (!Between(kNx1, kNx3).Contains(version)) return TVX_NOT_SUPPORTED;
  // Zero counts let the null arrays pass IsArray(), so this makes a model without points, facets
  // or normals, to which CreateFacet() can add. The null test of `tag` is left to the longer form.
  return CreateFacetedModel(parameters, tag, 0, nullptr, 0, nullptr, 0, nullptr);
}

TVX_ERROR ug_part::CreateFacet(unsigned int modelTag, int pointCount, TVX_Point* points,
                               unsigned int* facetIndex) {
  // This precedes the lookup, so a part without facet segments gives TVX_INVALID_DATA even when
  // the model tag is wrong too.
  if (facetSegments.empty()) return TVX_INVALID_DATA;
  const auto* model = FindEntityByTag<ug_FacetTopology>(modelTag);
  if (model == nullptr) return TVX_INVALID_OBJECT;
  if (pointCount < 3 || points == nullptr || facetIndex == nullptr) return TVX_INVALID_DATA;
  // The scale factor is worked out once, when the lambda is made, and reused for each point.
  const auto fits = [unitsPerMeter = MeshUnitsPerMeter(inch)](const TVX_Point& point) {
    return IsFiniteAsFloat(Vec3{point.x, point.y, point.z}, unitsPerMeter);
  };
  if (!std::ranges::all_of(std::span(points, static_cast<size_t>(pointCount)), fits)) {
    return TVX_INVALID_DATA;
  }

  return Change([&] {
    *facetIndex = AddFacet(*model->facetSegment, {points, static_cast<size_t>(pointCount)});
    return TVX_NO_ERROR;
  });
}

TVX_ERROR ug_part::SetFacetTopologyItem(unsigned int modelTag, unsigned int count,
                                        const void* records) {
  const auto* model = FindEntityByTag<ug_FacetTopology>(modelTag);
  if (model == nullptr) return TVX_INVALID_OBJECT;
  // The tag has been judged by now, so a wrong one is an error even with nothing to set. No
  // records counts as success and leaves the earlier ones in place.
  if (count == 0 || records == nullptr) return TVX_NO_ERROR;
  // Counts above 2147483647 turn negative as an int and are refused before the resize.
  if (static_cast<int>(count) < 0) return TVX_INVALID_DATA;

  return Change([&] {
    auto& colourRecords = TopologyDataOf(*model->facetSegment).colourRecords;
    // The new records replace the old ones: after 5 records, a call with 2 leaves 2. The copy
    // reads `count` whole records, so the caller's array must be at least that long.
    colourRecords.resize(count);
    std::memcpy(colourRecords.data(), records, count * sizeof(TVX_FacetColourRecord));
    return TVX_NO_ERROR;
  });
}

}  // namespace Tessra
