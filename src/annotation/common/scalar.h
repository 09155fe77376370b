// Scalars: the numbers of tolerances, and the parameters of points that lie on other objects.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_Scalar final : public ug_entity {
 public:
  ug_Scalar() { objectType = ObjectType::kScalar; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  double value = 0;
  const ug_entity* expression = nullptr;  // the external reference to it
  bool named = false;
  uint32_t number = 0;  // of the named scalars up to this one, which are called s0, s1, ...
};

// All are untagged. From NX 5.
ug_Scalar& CreateScalar(OmSegment& segment, double value, const ug_entity* expression = nullptr);
ug_Scalar& CreateNamedScalar(OmSegment& segment, double value);

}  // namespace Tessra
