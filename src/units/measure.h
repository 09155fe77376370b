// A physical quantity with its units. From NX 12 it is a proxy for one of NX's own measures, and
// lists only the units that the part uses.

#pragma once

#include <vector>

#include "units/unit_type.h"

namespace Tessra {

class ug_UnitMeasure final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  ug_UnitType* FindUnitByIndex(int unitIndex) const;

  int measureIndex = TVX_MEASURE_NONE;
  std::vector<ug_UnitType*> units;
};

}  // namespace Tessra
