// ug_OccInstance: places one component directly in this part.

#pragma once

#include <string>
#include <vector>

#include "assembly/occurrences/placement.h"
#include "om/entity.h"

namespace Tessra {

class ug_OccPartOccurance;

class ug_OccInstance final : public ug_entity {
 public:
  static constexpr int kType = 68;

  ug_OccInstance() { objectType = typeCode = kType; }

  bool isSuppressed = false;
  std::string referenceSetName = "None";
  Placement placement;
  ug_OccPartOccurance* partOccurrence = nullptr;
  // The indexes of the references to those reference sets of this part that hold the component.
  std::vector<uint32_t> refSetReferences;
};

}  // namespace Tessra
