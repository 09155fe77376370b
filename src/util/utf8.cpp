/*
 * Decodes UTF-8 one code point at a time into one or two UTF-16 units each; the first malformed
 * sequence discards the whole result.
 */
#include "util/utf8.h"

#include <bit>
#include <cstdint>

namespace Tessra {
namespace {

// Takes one code point off the front of a text that is not empty.
std::optional<char32_t> TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  // The leading one bits give the sequence length; a count of 1 marks a continuation byte, which
  // cannot begin a character.
  const auto length = static_cast<size_t>(std::countl_one(lead));
  if (length == 0) {
    text.remove_prefix(1);
    return lead;
  }
  if (length == 1 || length > 4 || length > text.size()) return std::nullopt;

  char32_t value = lead & (0x7Fu >> length);
  for (const char next : text.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) return std::nullopt;
    value = value << 6 | (next & 0x3F);
  }
  text.remove_prefix(length);

  // C0 80 decodes to 0, below the 0x80 that two bytes must reach, so it is refused.
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (value < kSmallestOfLength[length] || value > 0x10FFFF || surrogate) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::u16string> Utf8ToWide(std::string_view text) {
  std::u16string wide;
  wide.reserve(text.size());
  while (!text.empty()) {
    const std::optional<char32_t> value = TakeCodePoint(text);
    if (!value) return std::nullopt;
    if (*value < 0x10000) {
      wide += static_cast<char16_t>(*value);
    } else {
      // U+1F600 becomes D83D DE00.
      wide += static_cast<char16_t>(0xD800 + ((*value - 0x10000) >> 10));
      wide += static_cast<char16_t>(0xDC00 + (*value & 0x3FF));
    }
  }
  return wide;
}

}  // namespace Tessra
