// Conversion of file names, which reach the library as UTF-8.

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tessra {

// The text in UTF-16, or nothing when it is not well-formed UTF-8: overlong forms, surrogates,
// values above U+10FFFF and cut-off sequences are all refused.
std::optional<std::u16string> Utf8ToWide(std::string_view text);

}  // namespace Tessra
