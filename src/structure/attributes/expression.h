// Expressions: the numbers of tolerances and material properties, which NX keeps in a segment of
// their own. Records of the main segment reach them through external references.

#pragma once

#include <cstdint>
#include <optional>

#include "om/entity.h"

namespace Tessra {

class ug_Expression final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  double value = 0;                       // in its own unit; also the expression's text
  std::optional<double> baseValue;        // in the base unit
  std::optional<uint32_t> unitReference;  // among the segment's external references
};

// From NX 10 every part has one of each of these two.
class ug_ExpKf_ExpGroup final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_ExpKf_ExpGroupManager final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// Both builders take the part's expression segment.

// From NX 5.
ug_Expression& CreateExpression(OmSegment& segment, double value);

// `unitObject` is the object-manager tag of the unit in the segment's file `unitFileIndex`, or
// kNoObject. Returns the object-manager tag of the expression; kNoObject in V15.
uint32_t CreateExpressionWithUnit(OmSegment& segment, double value, uint32_t unitObject,
                                  uint32_t unitFileIndex, double baseValue);

}  // namespace Tessra
