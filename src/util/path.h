// Paths as the library and the part files hold them: UTF-8, with '\' between the folders on every
// platform. A '/' separates only in a path that has no '\'.

#pragma once

#include <string>
#include <string_view>

namespace Tessra {

// The longest name of a part file, in bytes.
inline constexpr size_t kMaxPathLength = 260;

// The path with every '/' turned into '\'.
std::string WithBackslashes(std::string_view path);

// What follows the last separator; the whole path when it has none.
std::string BaseNameOfPath(std::string_view path);

// What precedes the last separator, which is nothing for a file in the root folder; the current
// directory when the path has no separator.
std::string FolderOfPath(std::string_view path);

}  // namespace Tessra
