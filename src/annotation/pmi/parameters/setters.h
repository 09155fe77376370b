// The steps that the setters of the PMI parameter objects share.

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tvx/pmi.h"
#include "util/finite.h"
#include "util/vector.h"

namespace Tessra {

class ug_entity;
class ug_part;

using OptionalText = std::optional<std::string>;

inline constexpr LineAttributes kDefaultLineAttributes = {{0, 0, 0}, 0, 6};
// 30 degrees, as NX stores it: one step above the double nearest to pi / 6.
inline constexpr double kDefaultArrowheadAngle = 0.5235987755982989;

template <class T>
TVX_ERROR Store(T& field, const T& value) {
  field = value;
  return TVX_NO_ERROR;
}
// A number only when it is finite, else TVX_INVALID_DATA.
inline TVX_ERROR Store(double& field, double value) {
  if (!IsFinite(value)) return TVX_INVALID_DATA;
  field = value;
  return TVX_NO_ERROR;
}

template <class T>
TVX_ERROR StoreIf(bool allowed, TVX_ERROR refusal, T& field, const T& value) {
  return allowed ? Store(field, value) : refusal;
}

// Null stands for zeros. A point with a number that is not finite gives TVX_INVALID_DATA.
inline TVX_ERROR StorePoint(Vec3& field, const double* point) {
  if (!IsFinite(Triple(point))) return TVX_INVALID_DATA;
  return Store(field, point != nullptr ? ToVec3(point) : Vec3{});
}
inline TVX_ERROR StorePoint(std::optional<Vec3>& field, const double* point) {
  if (!IsFinite(Triple(point))) return TVX_INVALID_DATA;
  field = point != nullptr ? ToVec3(point) : Vec3{};
  return TVX_NO_ERROR;
}
// A colour, which is matched to the palette, is taken as it is.
inline TVX_ERROR StoreColor(Vec3& field, const double* rgb) {
  return Store(field, rgb != nullptr ? ToVec3(rgb) : Vec3{});
}
inline TVX_ERROR StoreLineAttributes(LineAttributes& field, const LineAttributes* attributes) {
  return Store(field, attributes != nullptr ? *attributes : LineAttributes{});
}

// TVX_INVALID_DATA for null.
TVX_ERROR StoreText(ug_part& part, OptionalText& field, const char* text);

// Null unless the tag names something that a PMI object may be associated with.
ug_entity* FindAssociableObject(const ug_part& part, unsigned int tag);
// TVX_CANNOT_ASSOCIATE for any other tag.
TVX_ERROR AppendAssociatedObject(ug_part& part, std::vector<ug_entity*>& objects, unsigned int tag);

}  // namespace Tessra
