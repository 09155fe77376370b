// The two simplest ways in which a leader or a dimension is tied down: to an object, and to a
// position.

#pragma once

#include <optional>

#include "om/entity.h"

namespace Tessra {

// Also the record of a draft-point, line, curve or arc associativity.
class ug_annot_point_associativity final : public ug_entity {
 public:
  // The optional attribute "m_associativityIndex".
  struct Index {
    int optAtt;  // its position in the segment's `optAtts`
    uint16_t value;
  };

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  uint16_t type = 0;
  std::optional<Index> index;
  const ug_entity* object = nullptr;
};

class ug_annot_screen_pos_assoc final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  Vec3 position{};
};

}  // namespace Tessra
