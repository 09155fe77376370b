// The objects that a part gets with its first GD&T or PMI object, from NX 5: the tables of labels,
// keywords, symbols and rules, and the root that ties them together.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_TolFeatSpecifc final : public ug_entity {
 public:
  ug_TolFeatSpecifc() { objectType = ObjectType::kToleranceFeature; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// Does nothing the second time.
void InitGdtTables(OmSegment& segment);

}  // namespace Tessra
