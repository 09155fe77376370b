// The frames and axes that other objects are placed by. They are not displayed and have no tags.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_Xform final : public ug_entity {
 public:
  ug_Xform() { objectType = ObjectType::kXform; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  Vec3 origin{};
  Vec3 xAxis{};
  Vec3 yAxis{};
  const ug_entity* datum = nullptr;  // of the datum reference frame that it was made for, if any
};

// The axis of a datum reference frame.
class ug_Axis final : public ug_entity {
 public:
  ug_Axis() { objectType = ObjectType::kAxis; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  Vec3 point{};
  Vec3 direction{};
  const ug_entity* datum = nullptr;
};

// From NX 1.
ug_Xform& CreateXform(OmSegment& segment, const Vec3& origin, const Vec3& xAxis, const Vec3& yAxis);

// The same for a datum reference frame, from NX 5. The caller sets `datum`.
ug_Xform& CreateDatumFrameXform(OmSegment& segment, const Vec3& origin, const Vec3& xAxis,
                                const Vec3& yAxis);

}  // namespace Tessra
