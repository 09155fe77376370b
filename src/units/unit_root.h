// The two objects at the top of a part's unit library.

#pragma once

#include <vector>

#include "om/entity.h"

namespace Tessra {

class ug_UnitMeasure;

class ug_UnitRoot final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// Lists every measure of the part.
class ug_UnitMeasuresTable final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  ug_UnitMeasure* FindMeasure(int measureIndex) const;

  std::vector<ug_UnitMeasure*> measures;  // in the order in which they were made
};

}  // namespace Tessra
