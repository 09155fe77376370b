#include "materials/real_value.h"

#include "assembly/references/ext_reference.h"
#include "assembly/references/file_ids.h"
#include "part/part.h"
#include "structure/attributes/expression.h"

namespace Tessra {

RealValue ResolveRealValue(OmSegment& segment, const ug_phys_material& /*material*/,
                           const TVX_Material_Prop& property) {
  if (segment.version < kNx3 || property.measure == kNoUnitMeasure) {
    return {property.value, nullptr, property.value};
  }
  // TODO(units): AddSystemUnit; base = ConvertToPartUnits, then ConvertToPartUnits27To31 when
  // material.propTable; return {property.value, FindUnit, base} when that unit exists, else
  // {base, FindUnitInLibrary(measure, base unit), base}.
  return {property.value, nullptr, property.value};
}

uint32_t AddValueExpression(OmSegment& segment, const ug_phys_material& material,
                            const RealValue& real) {
  const ug_part& part = segment.part;
  const uint32_t expression = CreateExpressionWithUnit(
      part.EssSegment(), real.value, real.unit != nullptr ? real.unit->omTag : kNoObject,
      material.returnLinkIndex, real.baseValue);

  const uint32_t index = NextExtReferenceIndex(segment);
  ug_ExtReference& reference = AddExtReference(segment, material.expressionLinkIndex, expression);
  if (segment.version < kNx10) {
    reference.fileName = part.baseName;
    reference.referenceName = FileIdName(part.fullPath, 'E');
  }
  return index;
}

}  // namespace Tessra
