// Straight lines.

#pragma once

#include "geometry/curve.h"

namespace Tessra {

// How an annotation's line follows the geometry that it was taken from.
struct LineAssociativity {
  enum class Kind {
    kExtracted,  // from the edge `first`
    kOnObject,   // on the face `first`, placed by the strategy `second`
  };

  Kind kind;
  const ug_entity* first = nullptr;
  const ug_entity* second = nullptr;
};

class ug_Line final : public ug_entity {
 public:
  ug_Line() { objectType = typeCode = ObjectType::kLine; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
  NameSpot GetNameSpot(int /*version*/) const override { return {start}; }

  Vec3 start{};
  Vec3 end{};
};

ug_Line& CreateLine(OmSegment& segment, const Vec3& start, const Vec3& end);

// A line that belongs to an annotation. It is marked as annotation geometry, and its segment keeps
// how it follows the geometry, which few lines have.
ug_Line& CreateLine(OmSegment& segment, const Vec3& start, const Vec3& end,
                    const LineAssociativity& associativity);

}  // namespace Tessra
