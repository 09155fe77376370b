// The layouts that arrange the standard views on the screen. Their records follow from their
// position in the class.

#pragma once

#include "om/entity.h"

namespace Tessra {

// "!MODEL" and "!DRAWING".
class ug_LayoutBase final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// "L1" to "L6", named for their number of views.
class ug_LayoutCan final : public ug_entity {
 public:
  ug_LayoutCan();

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// The work view's index less one, or the last index for view 0. Before NX 10 that is the place of
// its record, because view 0 is written last.
int WorkViewPlace(const OmSegment& segment);

}  // namespace Tessra
