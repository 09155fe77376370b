/*
 * Changes and compares ASCII letter case, copies text and formats numbers. All the formatting goes
 * through std::to_chars, which ignores the locale, in one helper that trims its buffer to what was
 * written; the callers work out how large that buffer must be.
 */
#include "util/text.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <new>

namespace Tessra {
namespace {

constexpr char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// The capacity must fit the longest result, since the error code of the conversion is not looked
// at.
template <class... Arguments>
std::string ToChars(size_t capacity, Arguments... arguments) {
  std::string text(capacity, '\0');
  const char* end = std::to_chars(text.data(), text.data() + capacity, arguments...).ptr;
  text.resize(static_cast<size_t>(end - text.data()));
  return text;
}

std::string FormatReal(double value, std::chars_format format, int precision) {
  // The digits before the point, with room for sign, point, exponent and the default precision.
  constexpr size_t kLongest = std::numeric_limits<double>::max_exponent10 + 16;
  // With a negative precision six decimals are written: -1e308 then takes 309 digits, sign, point
  // and decimals, 317 of the 324 characters.
  return ToChars(kLongest + static_cast<size_t>(std::max(precision, 0)), value, format, precision);
}

template <class Integer>
std::string FormatInteger(Integer value, int base, int width) {
  std::string text = ToChars(std::numeric_limits<Integer>::digits10 + 2, value, base);
  const int missing = width - static_cast<int>(text.size());
  // The zeros go behind a minus sign, so -5 in width 4 becomes -005.
  if (missing > 0) text.insert(text.starts_with('-') ? 1 : 0, static_cast<size_t>(missing), '0');
  return text;
}

}  // namespace

void UpperCaseAscii(std::string& text) {
  for (char& c : text) c = ToUpper(c);
}

std::string DuplicateUpper(std::string_view text) {
  std::string copy(text);
  UpperCaseAscii(copy);
  return copy;
}

std::string DuplicateNameForVersion(std::string_view name, int versionCode) {
  constexpr int kLastUpperCaseVersion = 27;
  return versionCode <= kLastUpperCaseVersion ? DuplicateUpper(name) : std::string(name);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Bytes outside a to z must match exactly, and so must the lengths.
  return std::ranges::equal(a, b, {}, ToUpper, ToUpper);
}

char* DuplicateForCaller(std::string_view text) {
  // The extra byte is for the terminator, so an empty text still gets a block.
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (copy == nullptr) throw std::bad_alloc();
  *std::copy(text.begin(), text.end(), copy) = '\0';
  return copy;
}

std::string FormatFixed(double value, int decimals) {
  return FormatReal(value, std::chars_format::fixed, decimals);
}

std::string FormatGeneral(double value, int significantDigits) {
  return FormatReal(value, std::chars_format::general, significantDigits);
}

std::string FormatDecimal(int64_t value, int width) { return FormatInteger(value, 10, width); }

std::string FormatHex(uint64_t value, int width) { return FormatInteger(value, 16, width); }

}  // namespace Tessra
