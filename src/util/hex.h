// Fixed blocks of bytes, written as they look in a hex dump.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Tessra {

// Hex<4>("01 06 01 A8"). Anything but exactly `kSize` pairs of capital hex digits, with blanks
// between them, does not compile.
template <size_t kSize>
consteval std::array<uint8_t, kSize> Hex(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::array<uint8_t, kSize> bytes{};
  size_t digits = 0;
  for (char c : text) {
    if (c == ' ' && digits % 2 == 0) continue;
    if (kDigits.find(c) == std::string_view::npos) throw "not a hex digit";
    uint8_t& byte = bytes.at(digits++ / 2);
    byte = static_cast<uint8_t>(byte * 16 + kDigits.find(c));
  }
  if (digits != 2 * kSize) throw "too few bytes";
  return bytes;
}

}  // namespace Tessra
