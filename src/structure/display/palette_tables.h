// The colours that each generation comes with.

#pragma once

#include "structure/display/palette.h"

namespace Tessra {

// Colours 1 to 15.
std::span<const RgbLevels> V15Colors();

// Empty for V15.
std::vector<PaletteColor> BuiltInPalette(int version);

}  // namespace Tessra
