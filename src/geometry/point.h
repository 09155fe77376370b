// Points: the caller's, those of cameras and coordinate systems, and those that tie an annotation
// to other objects.

#pragma once

#include <memory>

#include "geometry/curve.h"
#include "om/class_record.h"

namespace Tessra {

// How a point follows other objects.
struct PointParms {
  enum class Kind {
    kOnAnnotation,   // on the annotation `first`
    kOnCurve,        // on the curve or edge `first`, at the scalar `second`
    kOnSurface,      // on the face `first`, at the scalars `second` and `third`
    kLeaderOrigin,   // where the leader `second` leaves the annotation `first`
    kExtracted,      // from the point `first`
    kCenterOfConic,  // the centre of `first`
  };

  Kind kind;
  const ug_entity* first = nullptr;
  const ug_entity* second = nullptr;
  const ug_entity* third = nullptr;
};

class ug_Point final : public ug_entity {
 public:
  ug_Point() { objectType = typeCode = ObjectType::kPoint; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
  // Beside the point before NX 10, at the name's own origin from then on.
  NameSpot GetNameSpot(int version) const override;

  Vec3 position{};
  std::unique_ptr<PointParms> parms;
};

ug_Point& CreatePoint(OmSegment& segment, const Vec3& position, Tagging tagging,
                      uint16_t descriptorWord = kCallerGeometry);

// An untagged point that belongs to an annotation.
ug_Point& CreatePoint(OmSegment& segment, const Vec3& position, const PointParms& parms);

}  // namespace Tessra
