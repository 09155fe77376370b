// Coordinate systems. The first of a part stands for its work coordinate system; those of the
// caller are, from NX 1, datum coordinate systems with a point, three axes and three planes.

#pragma once

#include "geometry/matrix.h"
#include "geometry/xform.h"

namespace Tessra {

class ug_CSystem final : public ug_entity {
 public:
  ug_CSystem();

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
  NameSpot GetNameSpot(int /*version*/) const override { return {origin}; }
  EntitySpan GetDisplayDependents() const override { return members; }

  // `subtype` is 1 for the part's own system and 0 for the caller's.
  Vec3 origin{};
  int matrixIndex = 0;  // among the MATRIX instances
  uint32_t featureNumber = 0;
  const ug_Xform* xform = nullptr;
  // The origin point, the X, Y and Z axes, and the XY, YZ and ZX planes; or none at all.
  EntityList members;
};

ug_CSystem& CreateCsys(OmSegment& segment, const Vec3& origin, ug_Matrix& matrix,
                       uint32_t featureNumber);

// Null unless the tag is that of a coordinate system.
ug_CSystem* FindCsysByTag(const ug_part& part, uint32_t tag);

// Moves the work coordinate system onto `csys`. The part's own system stands for the absolute one.
void SetWcs(ug_part& part, const ug_CSystem& csys);

// From work coordinates.
Vec3 MapPointToAbsolute(const ug_part& part, const Vec3& point);

}  // namespace Tessra
