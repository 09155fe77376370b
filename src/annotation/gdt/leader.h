// The leaders that show feature control frames. Each has a tolerance instance with a copy of the
// frame. From NX 8 it is a plain leader; before, a ug_Leader.

#pragma once

#include <vector>

#include "annotation/gdt/tolerance_feature.h"

namespace Tessra {

class ug_TolInstance;

class ug_Leader final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  TVX_GDT_LeaderParms parms{};  // without its arrays
  TVX_ANNOTATION_ArrowParms terminator{};
  double stubLength = 0;
  const ug_entity* matrix = nullptr;
  const ug_entity* origin = nullptr;
  EntityList points;  // the vertices and then the end
};

TVX_ERROR CheckGdtLeader(const ug_part& part, const TVX_GDT_LeaderParms& parms);

// Whether the arrowhead angle that the leader keeps in degrees is finite once converted. The
// parameters have passed their check.
bool GdtArrowheadHasFiniteDegrees(int version, const TVX_GDT_LeaderParms& parms);

// Whether the length of the stub, which the leader works out in the plane of the work coordinate
// system from its origin and the stub's end, is finite. The parameters have passed their check.
bool GdtStubHasFiniteLength(const ug_part& part, const TVX_GDT_LeaderParms& parms);

// For the feature of a frame, and parameters that have passed their check.
ug_TolInstance& CreateGdtLeader(OmSegment& segment, ug_TolFeature& feature,
                                const TVX_GDT_LeaderParms& parms, const Vec3& origin);

}  // namespace Tessra
