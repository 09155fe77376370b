// One unit of a measure.

#pragma once

#include <string_view>

#include "om/entity.h"
#include "tvx/units.h"

namespace Tessra {

class RecordWriter;

class ug_UnitType final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  int measureIndex = TVX_MEASURE_NONE;
  int unitIndex = 0;  // within its measure, from 1
};

// One unit changed its index in NX 10.
constexpr int UnitIndexFromNx10(int measure, int earlierIndex) {
  const bool moved = measure == TVX_MEASURE_MASS_PER_LENGTH &&
                     earlierIndex == TVX_MASS_PER_LENGTH_LBM_PER_FT_BEFORE_NX10;
  return moved ? TVX_MASS_PER_LENGTH_LBM_PER_FT : earlierIndex;
}

// The name of a unit or a measure: a text of form 3, or in NX 3 of form 1.
RecordWriter& WriteUnitLibraryName(RecordWriter& out, std::string_view name);

}  // namespace Tessra
