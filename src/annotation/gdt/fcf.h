// Feature control frames. A frame's feature has one, and each leader that shows it has a copy.

#pragma once

#include "annotation/gdt/tolerance_cache.h"
#include "annotation/gdt/tolerance_feature.h"

namespace Tessra {

class ug_Matrix;

// What is written of the caller's frame.
struct FcfParms {
  uint32_t characteristic = 0;  // a TVX_GDT_CHARACTERISTIC, or any other number
  TVX_GDT_ToleranceCell tolerance{};
};

class ug_TolFCF final : public ug_entity {
 public:
  ug_TolFCF();

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  FcfParms parms;
  const ug_entity* owner = nullptr;       // the feature, or the tolerance instance of a leader
  const ug_entity* datumFrame = nullptr;  // the datum reference frame, if any

  ToleranceCache zone;
  const ug_entity* matrix = nullptr;
  const ug_entity* textData = nullptr;
  const ug_entity* symbolData = nullptr;
  const ug_entity* origin = nullptr;
};

// The caller sets `owner` and `datumFrame`.
ug_TolFCF& CreateFcf(OmSegment& segment, const FcfParms& parms, ug_Matrix& matrix,
                     const Vec3& origin);

TVX_ERROR CheckFcf(const ug_part& part, const TVX_GDT_FCF& frame);

// Gives a new feature a frame that has passed its check.
void CreateGdtFcf(OmSegment& segment, ug_TolFeature& feature, const TVX_GDT_FCF& frame);

}  // namespace Tessra
