// The root of the main segment.

#pragma once

#include "om/entity.h"

namespace Tessra {

// Names the first object of each object type, and holds the display defaults for new objects.
class ug_RmPart final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

}  // namespace Tessra
