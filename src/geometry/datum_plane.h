// Datum planes.

#pragma once

#include "geometry/datum.h"
#include "geometry/matrix.h"

namespace Tessra {

// The displayed rectangle, with the x axis of the plane's matrix to the right and its y axis up.
struct PlaneCorners {
  Vec3 topLeft;
  Vec3 topRight;
  Vec3 bottomLeft;
  Vec3 bottomRight;
};

class ug_DatumPlane final : public Datum {
 public:
  ug_DatumPlane() {
    objectType = ObjectType::kDatumPlane;
    typeCode = ObjectType::kPlane;
  }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
  NameSpot GetNameSpot(int /*version*/) const override { return {corners.bottomLeft}; }

  Vec3 origin{};
  Vec3 normal{};
  PlaneCorners corners{};
  const ug_Matrix* matrix = nullptr;
};

// The axes of the matrix of a fixed plane with this unit normal: from its corners when it has them.
PlaneAxes FixedPlaneAxes(const Vec3& normal, const std::optional<PlaneCorners>& corners);

// `normal` is a unit vector. Without corners the plane is a square of the default size.
ug_DatumPlane& CreateFixedDatumPlane(OmSegment& segment, const Vec3& origin, const Vec3& normal,
                                     const std::optional<PlaneCorners>& corners,
                                     uint32_t featureNumber);

// The XY (1), YZ (2) or ZX (3) plane of a datum coordinate system.
ug_DatumPlane& CreateCsysPlane(OmSegment& segment, const Vec3& origin, ug_Matrix& matrix,
                               int index);

}  // namespace Tessra
