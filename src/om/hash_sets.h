// The object manager's two classes of hash set. What a set holds follows from its segment, its
// place in its class and its name; the members are looked up when it is written.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "om/entity.h"

namespace Tessra {

// "OM_2hash_set", from NX 5 "UGS::OM::OldHashSet".
class ug_Om2HashSet final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  // In the main segment, the class of the members; empty for the set of the layout view cache.
  std::string name;
  // The instances that a set of GD&T characteristics holds.
  uint32_t firstIndex = kNoObject;
  uint32_t memberCount = kNoObject;
};

// "OM_hash_set", from NX 5 "UGS::OM::HashSet".
class ug_OmHashSet final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  // The one member of a set in the CM segment.
  int featureRecordIndex = -1;               // before NX 12: among the FEATURE_RECORD instances
  const ug_entity* featureRecord = nullptr;  // from NX 12
};

// A named set holds every instance of its class, except those that derive from this and clear the
// flag: of the datum labels with one text, only the first is a member.
class OptionalSetMember : public ug_entity {
 public:
  bool inHashSet = true;
};

// The builders do not declare the sets' classes: in a segment that lacks the class they return
// null. The last two then still lengthen the tag list.

ug_Om2HashSet* FindOldHashSet(const OmSegment& segment, std::string_view name);
ug_Om2HashSet* FindOrCreateOldHashSet(OmSegment& segment, std::string_view name);
ug_Om2HashSet* AddOldHashSet(OmSegment& segment);
// The set of the feature record that was made last.
ug_OmHashSet* AddFeatureRecordHashSet(OmSegment& segment);

}  // namespace Tessra
