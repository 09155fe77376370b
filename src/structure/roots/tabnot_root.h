// The defaults of tabular notes.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_TabnotRoot final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

}  // namespace Tessra
