// The face or edge on which a leader ends, and the points that tie a leader's ends down.

#pragma once

#include <array>
#include <optional>

#include "om/entity.h"

namespace Tessra {

class ug_Point;
class ug_SolidEdge;

struct LeaderTarget {
  ug_entity* object = nullptr;  // a solid face or edge; null for a leader that is not attached
  Vec3 position{};
  // Two on a face and one on an edge. Without them the kernel is asked.
  std::optional<std::array<double, 2>> parameters;
};

// For a target that is this edge.
double EdgeParameterOf(const ug_part& part, const LeaderTarget& target, const ug_SolidEdge& edge);

// For a target that has an object.
ug_Point& CreatePointOnObject(OmSegment& segment, const LeaderTarget& target);

// For a target that has none.
ug_Point& CreateFreePoint(OmSegment& segment, const Vec3& position);

// Where a leader leaves a tolerance instance.
ug_entity& CreateOriginOnInstance(OmSegment& segment, const Vec3& position,
                                  const ug_entity& instance, const ug_entity& leader);

}  // namespace Tessra
