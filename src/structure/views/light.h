// The standard lights, from NX 3. A light's record follows from its position in the class.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_LightSource final : public ug_entity {
 public:
  ug_LightSource();

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

}  // namespace Tessra
