// The builders that give a part the records of one more component.

#pragma once

#include <string>
#include <vector>

#include "assembly/occurrences/placement.h"
#include "om/entity.h"

namespace Tessra {

class OmClassRecord;
class ug_OccInstance;
class ug_OccPartOccurance;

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

// The occurrences of the open part `child` that a parent of `parentVersion` copies when `child`
// becomes its component, in the order of their copies; none unless `child` is an assembly. From
// NX 10 that is the tree below the child's root, each occurrence before those below it (the root of
// V15 does not know its children, so nothing of such a part); before, every occurrence but the
// root, in the order of their class.
std::vector<const ug_OccPartOccurance*> CopiedOccurrences(const ug_part& child, int parentVersion);

}  // namespace Tessra
