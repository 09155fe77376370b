// A line's font and width, in the forms that the records hold.

#pragma once

#include <cstdint>

namespace Tessra {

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

}  // namespace Tessra
