// Whether a PMI annotation or dimension is suppressed. From NX 12.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_Annot_SuppressionStatus final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  bool suppressed = false;
};

// A base of the entities that TVX_PMI::SetSuppressionStatus reaches.
class Suppressible {
 public:
  // The first call makes the status object.
  void SetSuppressed(OmSegment& segment, bool suppressed);

  ug_Annot_SuppressionStatus* suppressionStatus = nullptr;
};

}  // namespace Tessra
