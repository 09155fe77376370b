// Overrides: what an object of a component looks like in one assembly only. The object is either
// a component of that component, which has a copy in this part's tree and is set like any
// occurrence, or a piece of geometry, which gets an entity occurrence.
//
// Each takes the session's mutex.

#pragma once

#include <cstdint>
#include <span>

#include "tvx/basics.h"
#include "tvx/structure.h"

namespace Tessra {

class ug_part;

struct OverrideTarget {
  uint32_t objectTag;              // in the component's part
  std::span<const uint32_t> path;  // of the component; not empty
};

TVX_ERROR OverrideAttribute(ug_part& part, const OverrideTarget& target, const char* title,
                            const TVX_Attr& value);
TVX_ERROR OverrideColor(ug_part& part, const OverrideTarget& target, const double* rgb);
TVX_ERROR OverrideLayer(ug_part& part, const OverrideTarget& target, int layer);
TVX_ERROR OverrideBlankStatus(ug_part& part, const OverrideTarget& target, bool blank);

}  // namespace Tessra
