// The real values of material properties: their units and their expressions.

#pragma once

#include <cstdint>

#include "materials/material.h"
#include "units/conversion.h"

namespace Tessra {

// A caller's value as the part can hold it: as given when the part has its unit, and otherwise in
// the base unit of its measure.
struct RealValue {
  double value;
  const ug_entity* unit;  // null for none
  double baseValue;
};

// The value in the base unit of its measure, in the part's units.
Quantity BaseQuantityOf(const OmSegment& segment, const ug_phys_material& material,
                        const TVX_Material_Prop& property);
RealValue ResolveRealValue(OmSegment& segment, const ug_phys_material& material,
                           const TVX_Material_Prop& property);

// Makes an expression of the value and returns the index of the main segment's new reference to
// it, which is NextExtReferenceIndex(segment) before the call.
uint32_t AddValueExpression(OmSegment& segment, const ug_phys_material& material,
                            const RealValue& real);

}  // namespace Tessra
