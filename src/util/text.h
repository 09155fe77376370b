// Small text operations. None depends on the host's locale: letter case is ASCII letter case, and
// the decimal separator is a point.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tessra {

void UpperCaseAscii(std::string& text);
std::string DuplicateUpper(std::string_view text);

// An object's name as a part of that version code stores it: in upper case up to NX 7.
std::string DuplicateNameForVersion(std::string_view name, int versionCode);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

constexpr bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

// A NUL-terminated copy that the library's caller frees with TVX::DeleteMemory. Throws
// std::bad_alloc.
char* DuplicateForCaller(std::string_view text);

// Numbers as printf writes them in the C locale.
std::string FormatFixed(double value, int decimals);             // %.<decimals>f
std::string FormatGeneral(double value, int significantDigits);  // %.<significantDigits>g
std::string FormatDecimal(int64_t value, int width = 0);         // %0<width>d
std::string FormatHex(uint64_t value, int width = 0);            // %0<width>x

}  // namespace Tessra
