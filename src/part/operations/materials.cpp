// The interface operations for materials, with their checks.

#include <algorithm>

#include "materials/add_property.h"
#include "materials/material.h"
#include "materials/property_table.h"
#include "materials/real_value.h"
#include "materials/sfmat/builder.h"
#include "part/operations/finite_arguments.h"
#include "part/part.h"

namespace Tessra {
namespace {

// Before NX 7 an unknown kind is possible: it makes a material that takes no properties.
bool HasMaterialKind(int version, int kind) {
  // Before kNx5 the kind only has an upper limit, and from kNx5 until kNx7 any kind passes. From
  // kNx7 on, it must be listed in kMaterialKinds.
  if (version < kNx5) return kind <= TVX_ANISOTROPIC;
  return version < kNx7 || std::ranges::find(kMaterialKinds, kind) != kMaterialKinds.end();
}

// The kind matters at exactly kNx7 alone. Earlier versions use the model for each kind, and later
// ones use the property table for each kind.
bool UsesSfmatModel(int version, int kind) {
  if (version == kNx7) return kind == TVX_ORTHOTROPIC || kind == TVX_ANISOTROPIC;
  return version < kNx7;
}

}  // namespace

TVX_ERROR ug_part::CreateMaterial(TVX_Material material, unsigned int& tag) {
  // The tag is reset before the checks, so a refused call leaves kNoObject behind and not an old
  // number.
  tag = kNoObject;
  if (version < kNx1) return TVX_NOT_SUPPORTED;
  if (!HasMaterialKind(version, material.kind)) return TVX_NOT_IN_VERSION;
  if (material.name == nullptr) return TVX_INVALID_DATA;
  return Change([&] {
    // The tag is claimed before the builder runs, and the caller gets it only once the builder has
    // returned. If the builder throws, the caller keeps kNoObject.
    ++lastTag;
    UsesSfmatModel(version, material.kind) ? CreateSfmatMaterial(MainSegment(), material)
                                           : CreatePropTableMaterial(MainSegment(), material);
    tag = lastTag;
    return TVX_NO_ERROR;
  });
}

TVX_ERROR ug_part::AddMaterialProperty(unsigned int materialTag, TVX_Material_Prop property) {
  if (version < kNx1) return TVX_NOT_SUPPORTED;
  if (version >= kNx7 && property.kind == TVX_PROPERTY_TABLE) return TVX_NOT_SUPPORTED;
  if (property.name == nullptr) return TVX_INVALID_PROPERTY;
  const auto* material = FindEntityByTag<ug_phys_material>(materialTag);
  if (material == nullptr) return TVX_INVALID_OBJECT;
  if (!IsFinite(property)) return TVX_INVALID_DATA;
  // The conversion needs the material found above, and it runs before Change(), so a refused
  // property alters nothing.
  if (property.kind == TVX_PROPERTY_REAL &&
      !IsFinite(BaseQuantityOf(MainSegment(), *material, property).value)) {
    return TVX_INVALID_DATA;  // overflows in the part's units
  }
  // The qualified name picks the free function, because the plain name would find this member.
  return Change([&] { return Tessra::AddMaterialProperty(MainSegment(), materialTag, property); });
}

TVX_ERROR ug_part::AssignMaterial(unsigned int materialTag, int count, unsigned int* bodyTags) {
  if (version < kNx1) return TVX_NOT_SUPPORTED;
  // A positive count is needed before the cast to size_t below, which would turn -1 into a huge
  // length.
  if (count <= 0 || bodyTags == nullptr) return TVX_INVALID_OBJECT;
  return Change([&] {
    return Tessra::AssignMaterial(MainSegment(), materialTag,
                                  {bodyTags, static_cast<size_t>(count)});
  });
}

}  // namespace Tessra
