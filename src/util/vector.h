// Three-dimensional vector algebra. The results go into part files, so the order of the
// floating-point operations is fixed: an equivalent formula may differ in the last bit.

#pragma once

#include <array>

namespace Tessra {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2 * kPi;

using Vec3 = std::array<double, 3>;

constexpr Vec3 ToVec3(const double* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

constexpr Vec3 operator+(const Vec3& a, const Vec3& b) {
  return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
constexpr Vec3 operator-(const Vec3& a, const Vec3& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
constexpr Vec3 operator-(const Vec3& v) { return {-v[0], -v[1], -v[2]}; }
constexpr Vec3 operator*(double s, const Vec3& v) { return {s * v[0], s * v[1], s * v[2]}; }
constexpr Vec3 operator*(const Vec3& v, double s) { return s * v; }
constexpr Vec3 operator/(const Vec3& v, double s) { return {v[0] / s, v[1] / s, v[2] / s}; }

constexpr double DotProduct(const Vec3& a, const Vec3& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
constexpr Vec3 CrossProduct(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
constexpr double TripleProduct(const Vec3& a, const Vec3& b, const Vec3& c) {
  return DotProduct(a, CrossProduct(b, c));
}

// Its squares are never taken where they would overflow or underflow, so the length is finite
// wherever it fits a double, and not 0 for a vector that is not zero.
double Length(const Vec3& v);

// `v` scaled by the power of two that brings its largest component to at least 1 and below 2. The
// scaling is exact, so the ratios of the components are as they were, but for a component that
// lies more than about 1e308 times below the largest, which may lose bits or vanish. The zero
// vector, and one that is not finite, stay as they are.
Vec3 WithLargestNearOne(const Vec3& v);

// Scales `v` to length 1, however long or short it is. A vector of length 0, or one that is not
// finite, stays as it is and gives false.
bool Normalize(Vec3& v);
// The same by value.
Vec3 Normalized(Vec3 v);

// Whether the dot product is smaller in size than 5e-5.
bool IsPerpendicular(const Vec3& a, const Vec3& b);

// The angle between two unit vectors, 0 to pi.
double AngleBetween(const Vec3& a, const Vec3& b);

// The angle that turns the unit vector `a` into `b` about `axis`: -pi to pi when `allowNegative`
// is set, else 0 to 2 pi.
double SignedAngle(const Vec3& a, const Vec3& b, const Vec3& axis, bool allowNegative);

// The coordinates of `p` in the frame with the given x and y axes, and the way back.
Vec3 MapToAxes(const Vec3& xAxis, const Vec3& yAxis, const Vec3& p);
Vec3 MapFromAxes(const Vec3& xAxis, const Vec3& yAxis, const Vec3& p);

// The foot of `p` on the plane through `origin` that two orthonormal axes span.
Vec3 ProjectPointOnPlane(const Vec3& xAxis, const Vec3& yAxis, const Vec3& origin, const Vec3& p);

// The unit normal of a counter-clockwise triangle; the zero vector for three points on a line.
Vec3 TriangleNormal(const Vec3& p, const Vec3& q, const Vec3& r);

struct PlaneAxes {
  Vec3 x;
  Vec3 y;
};

// Two axes that make a right-handed frame with the unit vector `normal`.
PlaneAxes PlaneAxesFromNormal(const Vec3& normal);

// The third axis of a frame given as six numbers, the x direction and then the y direction.
constexpr Vec3 ZAxisFromXY(const double* xy) { return CrossProduct(ToVec3(xy), ToVec3(xy + 3)); }

// The direction across the line from `p` to `q` in the plane with the given normal; the zero
// vector when the points coincide.
Vec3 AskPerpendicularDirection(const Vec3& p, const Vec3& normal, const Vec3& q);

}  // namespace Tessra
