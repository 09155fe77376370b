// A line's font and width, in the forms that the records hold.

#pragma once

#include <cstdint>

#include "om/versions.h"

namespace Tessra {

// Before NX 10 one font code holds both a font of 0 to 6 and a width of 0 to 2. Some calls take
// any number for either, so this wraps around rather than overflow.
constexpr int MakeFontCode(int font, int width) {
  return static_cast<int>(4 * (static_cast<unsigned>(font) + 1) + static_cast<unsigned>(width));
}
constexpr int FontOfCode(int fontCode) { return fontCode / 4 - 1; }
constexpr bool IsValidFontCode(int code) { return code >= 4 && code <= 30 && code % 4 != 3; }

// From NX 10 the nine widths are spread over a width code and the top bit of the font byte.
struct EncodedLineStyle {
  uint8_t fontByte;
  uint16_t widthCode;
};

constexpr EncodedLineStyle EncodeLineFontWidth(int font, int width) {
  const auto base = static_cast<uint8_t>(4 * (static_cast<unsigned>(font) + 1));
  const auto marked = static_cast<uint8_t>(base + 128);
  if (width < 0 || width > 11) return {base, 69};
  if (width <= 3) return {marked, 66};
  return {width % 2 == 0 ? base : marked, static_cast<uint16_t>(65 + width / 2)};
}

// A width as annotation records hold it.
constexpr int MapLineWidthCode(int version, int width) {
  if (version < kNx10) return width == 1 ? 1 : 0;
  return width >= 4 && width <= 11 ? width + 2 : 5;
}

}  // namespace Tessra
