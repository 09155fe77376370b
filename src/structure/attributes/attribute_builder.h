// Gives objects the caller's attributes, and declares the classes that these are written with.

#pragma once

#include <string_view>

#include "tvx/structure.h"

namespace Tessra {

class OmSegment;
class ug_entity;

constexpr bool IsAttributeType(unsigned type) {
  return type <= TVX_ATTR_STRING || type == TVX_ATTR_DATE_TIME || type == TVX_ATTR_BOOLEAN;
}

// `entity` belongs to `segment`, which is the main or the OCC segment. A value of a type that the
// generation lacks is not written.
void AddUserAttribute(OmSegment& segment, ug_entity& entity, std::string_view title,
                      const TVX_Attr& value);

}  // namespace Tessra
