// The interface operations for meshes, with their checks.

#include "part/part.h"

// TODO: remove when every operation here is built.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Tessra {

TVX_ERROR ug_part::CreateFacetedModel(TVX_Facet_Parameters& parameters, unsigned int* tag,
                                      int pointCount, double (*points)[3], int facetCount,
                                      TVX_Facet* facets, int normalCount, double (*normals)[3]) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateFacetedModel(TVX_Facet_Parameters& parameters, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateFacet(unsigned int modelTag, int pointCount, TVX_Point* points,
                               unsigned int* facetIndex) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SetFacetTopologyItem(unsigned int modelTag, unsigned int count,
                                        const void* records) {
  return TVX_NOT_SUPPORTED;  // TODO
}

}  // namespace Tessra
