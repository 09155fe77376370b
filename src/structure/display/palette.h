// The part's colour palette.

#pragma once

#include <cstdint>

#include "util/vector.h"

namespace Tessra {

class ug_part;

// The index of the palette entry that is nearest to an RGB colour, by the rule of the part's
// generation; 0 when none is near.
inline uint16_t MatchPaletteColor(ug_part& /*part*/, const Vec3& /*rgb*/) {
  return 0;
}  // TODO(display)

}  // namespace Tessra
