// The interface operations for reference sets, with their checks.

#include "part/part.h"

// TODO: remove when every operation here is built.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Tessra {

TVX_ERROR ug_part::CreateRefSet(const char* name, const double* origin, const double* orientation,
                                int memberCount, unsigned int* members, unsigned int& tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::AddObjectsToRefSet(unsigned int referenceSetTag, int count,
                                      unsigned int* members) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::AskStandardReferenceSet(const char* name, int fillMode, unsigned int& tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::ApplyType64Object(unsigned int referenceSetTag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

}  // namespace Tessra
