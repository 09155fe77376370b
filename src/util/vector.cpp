#include "util/vector.h"

#include <algorithm>
#include <cmath>

namespace Tessra {

namespace {

bool AllFinite(const Vec3& v) {
  return std::ranges::all_of(v, [](double x) { return std::isfinite(x); });
}

double LargestMagnitude(const Vec3& v) {
  return std::max({std::abs(v[0]), std::abs(v[1]), std::abs(v[2])});
}

Vec3 ScaledByPowerOfTwo(const Vec3& v, int exponent) {
  return {std::scalbn(v[0], exponent), std::scalbn(v[1], exponent), std::scalbn(v[2], exponent)};
}

}  // namespace

double Length(const Vec3& v) {
  const double squares = DotProduct(v, v);
  // Where the sum of the squares is a normal number, the plain root is as close as a double comes,
  // and keeps the bits that it always gave.
  if (std::isnormal(squares)) return std::sqrt(squares);
  const double largest = LargestMagnitude(v);
  if (!(largest > 0) || !AllFinite(v)) return std::sqrt(squares);
  // Too long or too short to square. Scaled by a power of two, the squares fit, and scaling back is
  // exact wherever the length is a normal number.
  const int exponent = std::ilogb(largest);
  const Vec3 scaled = ScaledByPowerOfTwo(v, -exponent);
  return std::scalbn(std::sqrt(DotProduct(scaled, scaled)), exponent);
}

Vec3 WithLargestNearOne(const Vec3& v) {
  const double largest = LargestMagnitude(v);
  if (!(largest > 0) || !AllFinite(v)) return v;
  return ScaledByPowerOfTwo(v, -std::ilogb(largest));
}

bool Normalize(Vec3& v) {
  const double largest = LargestMagnitude(v);
  if (!(largest > 0) || !AllFinite(v)) return false;
  // Scaled by a power of two, so that the squares neither overflow nor underflow. The scaling is
  // exact, so a vector whose squares would not have done so gets the bits that it always had.
  const Vec3 scaled = WithLargestNearOne(v);
  v = scaled / Length(scaled);
  return true;
}

Vec3 Normalized(Vec3 v) {
  Normalize(v);
  return v;
}

bool IsPerpendicular(const Vec3& a, const Vec3& b) { return std::abs(DotProduct(a, b)) < 5e-5; }

double AngleBetween(const Vec3& a, const Vec3& b) {
  return std::acos(std::clamp(DotProduct(a, b), -1.0, 1.0));
}

double SignedAngle(const Vec3& a, const Vec3& b, const Vec3& axis, bool allowNegative) {
  const double angle = AngleBetween(a, b);
  const bool clockwise = AngleBetween(axis, Normalized(CrossProduct(a, b))) > kPi / 2;
  if (!clockwise) return angle;
  return allowNegative ? -angle : kTwoPi - angle;
}

Vec3 MapToAxes(const Vec3& xAxis, const Vec3& yAxis, const Vec3& p) {
  return {DotProduct(xAxis, p), DotProduct(yAxis, p), DotProduct(CrossProduct(xAxis, yAxis), p)};
}

Vec3 MapFromAxes(const Vec3& xAxis, const Vec3& yAxis, const Vec3& p) {
  return p[0] * xAxis + p[1] * yAxis + p[2] * CrossProduct(xAxis, yAxis);
}

Vec3 ProjectPointOnPlane(const Vec3& xAxis, const Vec3& yAxis, const Vec3& origin, const Vec3& p) {
  const Vec3 normal = CrossProduct(xAxis, yAxis);
  return p - DotProduct(p - origin, normal) * normal;
}

Vec3 TriangleNormal(const Vec3& p, const Vec3& q, const Vec3& r) {
  const auto determinant = [&](size_t i, size_t j) {
    return TripleProduct({p[i], p[j], 1}, {q[i], q[j], 1}, {r[i], r[j], 1});
  };
  return Normalized({determinant(1, 2), -determinant(0, 2), determinant(0, 1)});
}

PlaneAxes PlaneAxesFromNormal(const Vec3& normal) {
  const auto [nx, ny, nz] = normal;
  const double ax = std::abs(nx), ay = std::abs(ny), az = std::abs(nz);
  const auto perpendicularPart = [&](const Vec3& seed) {
    const Vec3 rest = seed - DotProduct(seed, normal) * normal;
    return rest / Length(rest);
  };

  Vec3 x;
  const bool oblique = nx != 0 && ny != 0 && nz != 0;
  if (oblique || (ay < ax && ay < az)) {
    x = CrossProduct(perpendicularPart({0, 1, 0}), normal);
  } else if (az <= ax && az <= ay) {
    x = perpendicularPart({0, 0, (ax >= ay ? nx : ny) >= 0 ? -1.0 : 1.0});
  } else {
    x = perpendicularPart({(az >= ay ? nz : ny) >= 0 ? 1.0 : -1.0, 0, 0});
  }
  return {x, CrossProduct(normal, x)};
}

Vec3 AskPerpendicularDirection(const Vec3& p, const Vec3& normal, const Vec3& q) {
  return CrossProduct(normal, Normalized(q - p));
}

}  // namespace Tessra
