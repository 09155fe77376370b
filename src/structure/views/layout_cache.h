// The two records that tell NX what is on the screen when the part opens: the part's work view.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_LayoutCache final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_LayoutViewCache final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  // The last camera that was made for what was then the work view. Counts before NX 10.
  const ug_entity* camera = nullptr;
};

}  // namespace Tessra
