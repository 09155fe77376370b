// Arcs and circles.

#pragma once

#include "geometry/curve.h"
#include "geometry/matrix.h"

namespace Tessra {

// In the plane of a matrix; the angles count from its x axis.
struct ArcGeometry {
  Vec3 center;
  double radius;
  double startAngle;
  double endAngle;
};

class ug_Arc final : public ug_entity {
 public:
  ug_Arc() { objectType = typeCode = ObjectType::kArc; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
  NameSpot GetNameSpot(int /*version*/) const override { return {geometry.center}; }

  ArcGeometry geometry{};
  const ug_Matrix* matrix = nullptr;
  const ug_entity* extractedFrom = nullptr;
};

ug_Arc& CreateArc(OmSegment& segment, const ArcGeometry& geometry, ug_Matrix& matrix);

// An arc that an annotation extracts from an edge.
ug_Arc& CreateArc(OmSegment& segment, const ArcGeometry& geometry, ug_Matrix& matrix,
                  const ug_entity& edge);

}  // namespace Tessra
