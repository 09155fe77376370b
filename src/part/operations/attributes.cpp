// The interface operations for user attributes, with their checks.

#include "part/part.h"

// TODO: remove when every operation here is built.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Tessra {

TVX_ERROR ug_part::Part_AttrAssign(const char* title, TVX_Attr value) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::Obj_AttrAssign(unsigned int tag, const char* title, TVX_Attr value) {
  return TVX_NOT_SUPPORTED;  // TODO
}

}  // namespace Tessra
