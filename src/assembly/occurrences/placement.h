// Where a component lies in its assembly.

#pragma once

#include <array>

#include "util/vector.h"

namespace Tessra {

struct Placement {
  Vec3 origin{};
  std::array<Vec3, 3> axes = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};  // X, Y and Z
};

}  // namespace Tessra
