// The maps by which a configuration finds an instance's position and its component data. Each is
// an array of keys and an array of values, both filled up to the map's capacity.

#pragma once

#include "om/entity.h"

namespace Tessra {

// The first maps each instance to its index in the position cache; the second is empty.
class ug_OmTagIntMap final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// Maps each instance to its component data in one of the two configurations.
class ug_OmTagObjMap final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

}  // namespace Tessra
