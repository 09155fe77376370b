// Palette text files: two lines of heading, then one line for the background and one for each
// colour. Such a line has a name in its first 32 columns and then red, green and blue; a shorter
// line is passed over.

#pragma once

#include <string_view>

namespace Tessra {

class ug_part;

// Replaces as many of the part's colours as the file has. False when it cannot be read.
bool LoadColorPaletteFile(ug_part& part, std::string_view path);

}  // namespace Tessra
