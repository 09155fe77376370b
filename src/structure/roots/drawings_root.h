// The defaults of drawing sheets and their views.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_DrawingsRoot final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_DrawingSheetNumberManager final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

}  // namespace Tessra
