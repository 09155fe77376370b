// Reading a value whose length the system only tells when asked, as an extended attribute's.

#pragma once

#include <cerrno>
#include <optional>
#include <string>

#include <sys/types.h>

namespace Tessra::os {

// What `get` gives, asked first how long it is, and asked again while it grew meanwhile (ERANGE);
// nothing where it fails, with errno as the failure left it.
template <class Get>
std::optional<std::string> Grown(const Get& get) {
  std::string text;
  for (;;) {
    const ssize_t size = get(nullptr, 0);
    if (size < 0) return std::nullopt;
    text.resize(static_cast<size_t>(size));
    const ssize_t given = get(text.data(), text.size());
    if (given >= 0) return text.substr(0, static_cast<size_t>(given));
    if (errno != ERANGE) return std::nullopt;
  }
}

}  // namespace Tessra::os
