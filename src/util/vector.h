// Three-dimensional vector algebra.

#pragma once

#include <array>

namespace Tessra {

using Vec3 = std::array<double, 3>;

constexpr Vec3 ToVec3(const double* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

}  // namespace Tessra
