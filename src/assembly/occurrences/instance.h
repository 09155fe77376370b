// ug_OccInstance: places one component directly in this part.

#pragma once

#include <string>

#include "assembly/occurrences/placement.h"
#include "om/entity.h"

namespace Tessra {

class ug_OccPartOccurance;

class ug_OccInstance final : public ug_entity {
 public:
  ug_OccInstance() { objectType = typeCode = ObjectType::kInstance; }
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  std::string componentName;
  std::string identity;  // of the component's file
  std::string referenceSetName;
  Placement placement;
  ug_OccPartOccurance* partOccurrence = nullptr;

  bool isSuppressed = false;
  const ug_entity* suppressState = nullptr;  // from NX 3

  // External references.
  EntityList refSetReferences;                        // to this part's sets that hold the component
  const ug_entity* shownSetReference = nullptr;       // from NX 10: to the named set that it shows
  const ug_entity* configurationReference = nullptr;  // NX 3 to NX 8: of a sub-assembly
};

}  // namespace Tessra
