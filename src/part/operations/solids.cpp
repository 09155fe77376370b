// The interface operations for solid bodies, with their checks.

#include "part/part.h"

// TODO: remove when every operation here is built.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Tessra {

TVX_ERROR ug_part::CreateSolid(int count, int* kernelParts, tag_list_tvx_s*& bodies) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::PS_ImportData(const char* fileName, tag_list_tvx_s*& bodies) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::ModlAskBodyFaces(unsigned int bodyTag, tag_list_tvx_s*& faces) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::ModlAskBodyEdges(unsigned int bodyTag, tag_list_tvx_s*& edges) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::AskObjectTag(unsigned int bodyTag, int identifier, unsigned int& tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::AskPsNodeId(unsigned int bodyTag, unsigned int tag, int& identifier) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SetBodyDensity(unsigned int bodyTag, double density, TVX_DENSITY_UNITS units) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::ModlSuppressBody(unsigned int bodyTag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

}  // namespace Tessra
