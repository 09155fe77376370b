// Giving a material a property.

#pragma once

#include <cstdint>

#include "materials/material.h"

namespace Tessra {

// A caller's property, for a material of either model.
TVX_ERROR AddMaterialProperty(OmSegment& segment, uint32_t materialTag,
                              const TVX_Material_Prop& property);

// Enters the property in the material's table under its own name, if the catalogue allows it.
TVX_ERROR AddPropTableProperty(OmSegment& segment, ug_phys_material& material,
                               const TVX_Material_Prop& property, bool valueGiven = true);

// The same value under another name.
inline TVX_Material_Prop Renamed(TVX_Material_Prop property, const char* name) {
  property.name = name;
  return property;
}

}  // namespace Tessra
