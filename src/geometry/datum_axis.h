// Datum axes.

#pragma once

#include "geometry/datum.h"
#include "geometry/matrix.h"
#include "tvx/geometry.h"

namespace Tessra {

class ug_DatumAxis final : public Datum {
 public:
  ug_DatumAxis() { objectType = typeCode = ObjectType::kDatumAxis; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
  NameSpot GetNameSpot(int /*version*/) const override { return {start, NamePlacement::kAtAnchor}; }

  TVX_AXIS_KIND kind = TVX_AXIS_TWO_POINTS;
  // The ends as displayed, for every kind.
  Vec3 start{};
  Vec3 end{};
};

// `first` and `second` are the point and the unit direction, or the two points, or not read.
ug_DatumAxis& CreateDatumAxis(OmSegment& segment, TVX_AXIS_KIND kind, const Vec3& first,
                              const Vec3& second, uint32_t featureNumber);

// The X (1), Y (2) or Z (3) axis of a datum coordinate system.
ug_DatumAxis& CreateCsysAxis(OmSegment& segment, const Vec3& origin, const ug_Matrix& matrix,
                             int index);

}  // namespace Tessra
