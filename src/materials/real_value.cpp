/*
 * Finds the number and unit under which the part can hold a real value, and makes an expression of
 * them. ResolveRealValue gives the number that AddValueExpression stores. The expression goes into
 * the segment from EssSegment, and the reference to it into the segment passed in.
 */
#include "materials/real_value.h"

#include "assembly/references/ext_reference.h"
#include "assembly/references/file_ids.h"
#include "part/part.h"
#include "structure/attributes/expression.h"
#include "units/conversion.h"
#include "units/unit_library.h"
#include "units/unit_type.h"

namespace Tessra {

Quantity BaseQuantityOf(const OmSegment& segment, const ug_phys_material& material,
                        const TVX_Material_Prop& property) {
  const Quantity given{property.value, property.measure, property.unit};
  const Quantity base = ConvertToPartUnits(segment, given);
  if (material.propTable == nullptr) return base;
  // A material with a property table prefers this conversion and falls back to the general one
  // when it gives no result.
  return ConvertToPartUnits27To31(segment, given).value_or(base);
}

RealValue ResolveRealValue(OmSegment& segment, const ug_phys_material& material,
                           const TVX_Material_Prop& property) {
  const Quantity given{property.value, property.measure, property.unit};
  const Quantity base = BaseQuantityOf(segment, material, property);

  // Comes before the search, so that a unit added here can be found by it.
  AddSystemUnit(segment, given.measure, given.unit);
  if (const ug_UnitType* unit = FindUnit(segment, given.measure, given.unit)) {
    return {given.value, unit, base.value};
  }
  // The given unit is not in the part, so the number must change together with the unit: value and
  // baseValue are then equal.
  return {base.value, FindUnitInLibrary(segment, base.measure, base.unit), base.value};
}

uint32_t AddValueExpression(OmSegment& segment, const ug_phys_material& material,
                            const RealValue& real) {
  const ug_part& part = segment.part;
  const uint32_t expression = CreateExpressionWithUnit(
      part.EssSegment(), real.value, real.unit != nullptr ? real.unit->omTag : kNoObject,
      material.returnLinkIndex, real.baseValue);

  // Must be read before AddExtReference, because adding the reference moves the next index on.
  const uint32_t index = NextExtReferenceIndex(segment);
  ug_ExtReference& reference = AddExtReference(segment, material.expressionLinkIndex, expression);
  if (segment.version < kNx10) {
    reference.fileName = part.baseName;
    reference.referenceName = FileIdName(part.fullPath, 'E');
  }
  return index;
}

}  // namespace Tessra
