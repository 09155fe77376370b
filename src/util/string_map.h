// A hash map with text keys that can be searched with a string_view, without making a string.

#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace Tessra {

struct StringHash : std::hash<std::string_view> {
  using is_transparent = void;
};

template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

}  // namespace Tessra
