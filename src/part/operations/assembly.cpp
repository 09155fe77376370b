// The interface operations for components, with their checks.

#include "part/part.h"

// TODO: remove when every operation here is built.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Tessra {

TVX_ERROR ug_part::AddPartToAssembly(const char* fileName, const char* referenceSet,
                                     const char* componentName, const double* origin,
                                     const double* xyAxes, int layer, unsigned int& tag,
                                     bool loadFromDisk) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::AddPartToAssembly(const char* fileName, const char* referenceSet,
                                     const char* componentName, double (*transform)[4], int layer,
                                     unsigned int& tag, bool loadFromDisk) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::AskWorkComponent(unsigned int& tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::AskChildComponents(unsigned int tag, tag_list_tvx_s*& children) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::AskComponentData(unsigned int tag, TVX_Component& component) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SuppressComponent(unsigned int tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::GetInstance(unsigned int partId, unsigned int componentTag,
                               unsigned int& instanceTag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

}  // namespace Tessra
