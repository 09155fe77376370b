// Draft points: untagged annotations that mark where a dimension meets an edge.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_AnnotDraftPoint final : public ug_entity {
 public:
  ug_AnnotDraftPoint();

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  Vec3 position{};                    // unless the object is a point
  const ug_entity* owner = nullptr;   // the dimension
  const ug_entity* object = nullptr;  // the edge, or a point on it
  const ug_entity* association = nullptr;
};

// With nothing set. From NX 5.
ug_AnnotDraftPoint& CreateDraftPoint(OmSegment& segment);

enum class DraftPointTie { kToObject, kThroughPointOnCurve };

// Without an object nothing is set either.
ug_AnnotDraftPoint& CreateDraftPoint(OmSegment& segment, const Vec3& position,
                                     const ug_entity& owner, const ug_entity* object,
                                     DraftPointTie tie);

}  // namespace Tessra
