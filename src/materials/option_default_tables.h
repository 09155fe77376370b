// The integer properties that NX expects of every material from NX 1980 on.

#pragma once

#include <span>

#include "om/versions.h"

namespace Tessra {

struct OptionDefault {
  const char* name;
  ByVersion value = 0;
};

// In the order in which they are added.
std::span<const OptionDefault> OptionDefaults(int version, int materialKind);

}  // namespace Tessra
