// The check that every call makes of the numbers that it is given, before it creates or changes
// anything. NaN and the infinities place nothing and measure nothing, and a file that holds one
// cannot be read back, so a call refuses them with TVX_INVALID_DATA.

#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

#include "util/vector.h"

namespace Tessra {

using Numbers = std::span<const double>;

inline bool IsFinite(double value) { return std::isfinite(value); }
inline bool IsFinite(Numbers values) {
  return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}
inline bool IsFinite(const Vec3& values) { return IsFinite(Numbers(values)); }

// Whether the values, each divided by `divisor` as it is stored, are finite and lie within the
// range of the 32-bit floats that hold them.
inline bool IsFiniteAsFloat(Numbers values, double divisor = 1) {
  return std::ranges::all_of(values, [divisor](double value) {
    return std::abs(value / divisor) <= std::numeric_limits<float>::max();
  });
}

inline bool IsFiniteAsFloat(double value, double divisor = 1) {
  return IsFiniteAsFloat(Numbers(&value, 1), divisor);
}

// The `count` groups of `width` numbers from `first`; none for null or a count below 1, which the
// call's own checks refuse or pass over.
inline Numbers NumbersAt(const double* first, long long count, size_t width = 1) {
  if (first == nullptr || count < 1) return {};
  return {first, static_cast<size_t>(count) * width};
}
// The three numbers of a point or direction given as `const double*`; none for null.
inline Numbers Triple(const double* xyz) { return NumbersAt(xyz, 1, 3); }
// The numbers of `count` points.
inline Numbers PointsAt(const double (*points)[3], long long count) {
  return points != nullptr ? NumbersAt(*points, count, 3) : Numbers();
}

// Whether all of the values are finite; each is a number, a span of them or a structure for which
// an IsFinite() overload exists.
bool AllFinite(const auto&... values) { return (IsFinite(values) && ...); }

}  // namespace Tessra
