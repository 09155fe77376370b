// Groups: sets of objects that are displayed alike. From NX 1.

#pragma once

#include <cstdint>
#include <span>

#include "om/entity.h"

namespace Tessra {

class ug_Group final : public ug_entity {
 public:
  ug_Group() { objectType = typeCode = ObjectType::kGroup; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
  void SetTranslucency(uint16_t percent) override { translucency = percent; }

  // The group, its members, and the members of the groups among them, to any depth.
  EntityList WithAllMembers();

  EntityList members;
  bool exclusive = false;
  uint16_t translucency = 0;
};

struct NewGroup {
  ug_Group& group;
  bool complete;  // no tag was left out for naming nothing that a group takes
};

// An exclusive group silently passes over the objects that another exclusive group has taken.
NewGroup CreateGroup(OmSegment& segment, std::span<const uint32_t> memberTags, bool exclusive);

}  // namespace Tessra
