// The interface operations for overrides of component objects, with their checks.

#include "part/part.h"

// TODO: remove when every operation here is built.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Tessra {

TVX_ERROR ug_part::SetObjectColorOverride(int objectTag, int pathLength, unsigned int* path,
                                          const double* rgb) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SetObjectAttributeOverride(int objectTag, int pathLength, unsigned int* path,
                                              const char* title, TVX_Attr value) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SetObjectLayerOverride(int objectTag, int pathLength, unsigned int* path,
                                          int layer) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SetObjectBlankOverride(int objectTag, int pathLength, unsigned int* path,
                                          int status) {
  return TVX_NOT_SUPPORTED;  // TODO
}

}  // namespace Tessra
