#ifdef __linux__

#include "platform/grown.h"

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace Tessra::os {
namespace {

// A value read as the system reads an extended attribute: without room, its length; into room too
// small for it, ERANGE. It is what `seen` holds at each call in turn; where that is nothing, the
// call fails with `failure`, as where the file cannot be read or the attribute was removed.
struct ChangingValue {
  std::vector<std::optional<std::string>> seen;
  int failure = 0;
  size_t calls = 0;

  ssize_t operator()(char* into, size_t room) {
    const std::optional<std::string>& now = seen.at(calls++);
    if (!now) {
      errno = failure;
      return -1;
    }
    if (into == nullptr) return static_cast<ssize_t>(now->size());
    if (room < now->size()) {
      errno = ERANGE;
      return -1;
    }
    return static_cast<ssize_t>(now->copy(into, room));
  }
};

TEST(ExtendedAttribute, IsReadAgainWhereItGrewAndNotWhereItFailed) {
  const struct {
    const char* what;
    std::vector<std::optional<std::string>> seen;
    int failure;
    std::optional<std::string> read;
  } cases[] = {
      {"grew", {"ab", "abcd", "abcd", "abcd"}, 0, "abcd"},
      {"shrank", {"abcd", "ab"}, 0, "ab"},
      {"length refused", {std::nullopt}, EACCES, std::nullopt},
      {"removed", {"ab", std::nullopt}, ENODATA, std::nullopt},
  };
  for (const auto& [what, seen, failure, read] : cases) {
    SCOPED_TRACE(what);
    ChangingValue value = {seen, failure};
    errno = 0;
    const std::optional<std::string> got =
        Grown([&](char* into, size_t room) { return value(into, room); });
    const int error = errno;
    EXPECT_EQ(got, read);
    EXPECT_EQ(value.calls, seen.size());
    if (!read) {
      EXPECT_EQ(error, failure);
    }
  }
}

}  // namespace
}  // namespace Tessra::os

#endif
