/*
 * Converts and splits paths by searching their bytes; both splitting functions cut at the place
 * that one helper finds, so base name and folder agree.
 */
#include "util/path.h"

#include <algorithm>

#include "platform/file.h"

namespace Tessra {
namespace {

constexpr size_t kNone = std::string_view::npos;

// In a/b\c/d the cut falls at the backslash, which leaves c/d as the base name.
size_t LastSeparator(std::string_view path) {
  const size_t backslash = path.rfind('\\');
  return backslash != kNone ? backslash : path.rfind('/');
}

}  // namespace

std::string WithBackslashes(std::string_view path) {
  std::string converted(path);
  std::ranges::replace(converted, '/', '\\');
  return converted;
}

std::string BaseNameOfPath(std::string_view path) {
  const size_t separator = LastSeparator(path);
  return std::string(separator == kNone ? path : path.substr(separator + 1));
}

std::string FolderOfPath(std::string_view path) {
  const size_t separator = LastSeparator(path);
  return separator == kNone ? CurrentDirectory() : std::string(path.substr(0, separator));
}

}  // namespace Tessra
