// Reading a value whose length the system only tells when asked, as an extended attribute's.

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>

namespace Tessra::os {

// What `get` gives, asked first how long it is (with no room), and asked again while it grew
// meanwhile (ERANGE); nothing where it fails, with errno as the failure left it. Defined on Linux,
// whose steps read extended attributes through it.
std::optional<std::string> Grown(const std::function<ssize_t(char*, size_t)>& get);

}  // namespace Tessra::os
