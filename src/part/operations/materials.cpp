// The interface operations for materials, with their checks.

#include "part/part.h"

// TODO: remove when every operation here is built.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Tessra {

TVX_ERROR ug_part::CreateMaterial(TVX_Material material, unsigned int& tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::AddMaterialProperty(unsigned int materialTag, TVX_Material_Prop property) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::AssignMaterial(unsigned int materialTag, int count, unsigned int* bodyTags) {
  return TVX_NOT_SUPPORTED;  // TODO
}

}  // namespace Tessra
