// ug_OccPart: the root of the OCC segment, which every part has. It leads to the first records of
// the assembly structure.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_OccPart final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

}  // namespace Tessra
