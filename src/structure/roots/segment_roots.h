// The first object of every segment, and the roots of modelling and of the expressions.

#pragma once

#include "om/entity.h"

namespace Tessra {

// Says which release wrote the segment, and when.
class ug_OmRootObject final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_Modeling final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// The root of the expression segment.
class ug_EssPart final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

}  // namespace Tessra
