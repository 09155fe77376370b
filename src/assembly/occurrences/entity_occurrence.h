// ug_occ_entity_occurrence: the colour, layer or blank status that one object of a component has
// in this assembly only. From NX 1.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_OccPartOccurance;

// The colour is overridden when it has an RGB colour.
class ug_occ_entity_occurrence final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  uint16_t targetType = 0;
  uint16_t targetSubtype = 0;
  const ug_OccPartOccurance* partOccurrence = nullptr;
  const ug_entity* fileReference = nullptr;  // to the object
  bool layerOverridden = false;
};

// The occurrence's override of `target`, an object of `componentPart`; made on first use.
ug_occ_entity_occurrence& FindOrAddEntityOccurrence(OmSegment& occ, ug_OccPartOccurance& occurrence,
                                                    const ug_part& componentPart,
                                                    const ug_entity& target, int subtype);

}  // namespace Tessra
