// The arcs of angular dimensions, and the circle of an all-around leader. Each is an untagged
// object of its own.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_AnnotationArc final : public ug_entity {
 public:
  ug_AnnotationArc() { objectType = ObjectType::kAnnotationPiece; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  double startAngle = 0;
  double endAngle = 0;

  // Written by the record of a PMI dimension, not by the arc's own.
  Vec3 center{};
  double radius = 0;
};

// From NX 5. `which` is 0 for a dimension's first arc, and anything else for its second.
ug_AnnotationArc& CreateDimensionArc(OmSegment& segment, int which, double startAngle,
                                     double endAngle);

// NX 5 to NX 8.
ug_AnnotationArc& CreateAllAroundArc(OmSegment& segment);

}  // namespace Tessra
