// Making a material of the SFMAT model, and filling its slots.

#pragma once

#include "materials/material.h"

namespace Tessra {

// From NX 1 to NX 5, and in NX 7 for an orthotropic or anisotropic material. The material gets the
// part's last tag; one of an unknown kind gets no records.
void CreateSfmatMaterial(OmSegment& segment, const TVX_Material& parameters);

// Replaces what the material had under that name.
TVX_ERROR SetSfmatProperty(OmSegment& segment, const ug_phys_material& material,
                           const TVX_Material_Prop& property);

}  // namespace Tessra
