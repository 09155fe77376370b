// The builders that give a part the records of one more component.

#pragma once

#include <string>

#include "assembly/occurrences/placement.h"
#include "om/entity.h"

namespace Tessra {

class OmClassRecord;
class ug_OccInstance;

// The two names of a reference set that every part has.
inline constexpr std::string_view kEntirePartSet = "None";
inline constexpr std::string_view kEmptySet = "Empty";

struct Component {
  std::string path;
  ug_part* openPart = nullptr;  // null for a file that was read from disk
  std::string identity;
  std::string name;
  std::string referenceSetName;  // one of the two above, or in upper case
  Placement placement;
  uint16_t layer = 1;
};

// Both return the object whose tag the caller gets.
ug_entity& BuildComponent(ug_part& part, const Component& component);     // from NX 10
ug_entity& BuildOldComponent(ug_part& part, const Component& component);  // before NX 10

// The first step of both.
ug_OccInstance& CreateOccInstance(OmSegment& occ, const Component& component,
                                  std::string_view referenceSetName);
// Declares the class when it is missing; the instance class must be there.
OmClassRecord& OccurrenceClass(OmSegment& occ);

}  // namespace Tessra
