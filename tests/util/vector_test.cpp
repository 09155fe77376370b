#include "util/vector.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include <gmock/gmock.h>

namespace Tessra {
namespace {

constexpr Vec3 kX = {1, 0, 0}, kY = {0, 1, 0}, kZ = {0, 0, 1}, kZero = {0, 0, 0};

auto IsNear(const Vec3& expected) {
  return testing::Pointwise(testing::DoubleNear(1e-15), expected);
}

TEST(Vector, DegenerateInputGivesNoNan) {
  Vec3 zero = kZero;
  EXPECT_FALSE(Normalize(zero));
  EXPECT_EQ(zero, kZero);
  EXPECT_EQ(TriangleNormal(kZero, kX, 2 * kX), kZero);
  EXPECT_EQ(AskPerpendicularDirection(kX, kZ, kX), kZero);
  EXPECT_EQ(AngleBetween(kX, 1.0000001 * kX), 0);
  EXPECT_EQ(SignedAngle(kX, -kX, kZ, true), kPi);
}

TEST(Vector, NormalizeKeepsTheDirectionOfLongAndShortVectors) {
  for (const double size : {1.0, 1e200, 1e-200, 4e307, 5e-324}) {
    Vec3 v = {0, 3 * size, 4 * size};
    if (size == 5e-324) v = {0, 0, -size};
    EXPECT_TRUE(Normalize(v)) << size;
    EXPECT_THAT(v, IsNear(size == 5e-324 ? -kZ : Vec3{0, 0.6, 0.8})) << size;
  }
  // A vector whose squares stay in range gets what a plain division gives, to the last bit.
  for (const Vec3& plain : {Vec3{1, 2, 3}, Vec3{-0.1, 7e5, 3e-3}, Vec3{1e-150, 2e-150, 0}}) {
    Vec3 v = plain;
    ASSERT_TRUE(Normalize(v));
    EXPECT_EQ(v, plain / std::sqrt(DotProduct(plain, plain)));
  }
  Vec3 infinite = {std::numeric_limits<double>::infinity(), 0, 0};
  EXPECT_FALSE(Normalize(infinite));
  Vec3 notANumber = {std::numeric_limits<double>::quiet_NaN(), 1, 0};
  EXPECT_FALSE(Normalize(notANumber));
}

// Where the sum of the squares is a normal number the length is its plain root, to the last bit, as
// it always was. Elsewhere it is that of a vector scaled by a power of two, scaled back: as exact
// as the root of a vector of ordinary size.
TEST(Vector, LengthIsThePlainRootWhereTheSquaresAreNormalAndExactElsewhere) {
  std::mt19937_64 random(46);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  const auto vector = [&](int spread) {
    std::uniform_int_distribution<int> exponent(-spread, spread);
    const auto component = [&] { return mantissa(random) * std::pow(10.0, exponent(random)); };
    return Vec3{component(), component(), component()};
  };
  const auto exponentOf = [](const Vec3& v) {
    return std::ilogb(std::max({std::abs(v[0]), std::abs(v[1]), std::abs(v[2])}));
  };
  const auto shifted = [](const Vec3& v, int shift) {
    return Vec3{std::scalbn(v[0], shift), std::scalbn(v[1], shift), std::scalbn(v[2], shift)};
  };
  const auto same = [](double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
  };
  constexpr int kCount = 100'000;
  int plain = 0, plainDiffer = 0, scaledDiffer = 0;
  // Every other one lies just above the least normal sum, where the squares of its smaller
  // components underflow, so that a sum scaled first would round to other bits.
  std::uniform_int_distribution<int> lowExponent(-511, -480);
  for (int i = 0; i < kCount; ++i) {
    Vec3 v = vector(i % 2 ? 8 : 160);
    if (i % 2) v = shifted(v, lowExponent(random) - exponentOf(v));
    const double squares = DotProduct(v, v);
    if (!std::isnormal(squares)) continue;
    ++plain;
    plainDiffer += !same(Length(v), std::sqrt(squares));
  }
  // Moved so far out that the squares overflow or underflow, each component stays exact.
  std::uniform_int_distribution<int> farExponent(515, 1000), nearExponent(-780, -520);
  for (int i = 0; i < kCount; ++i) {
    const Vec3 v = vector(30);
    const int shift = (i % 2 ? farExponent(random) : nearExponent(random)) - exponentOf(v);
    const Vec3 moved = shifted(v, shift);
    ASSERT_FALSE(std::isnormal(DotProduct(moved, moved)));
    scaledDiffer += !same(Length(moved), std::scalbn(Length(v), shift));
  }
  EXPECT_GT(plain, kCount * 9 / 10);
  EXPECT_EQ(plainDiffer, 0);
  EXPECT_EQ(scaledDiffer, 0);

  EXPECT_NEAR(Length({3e-170, 4e-170, 0}) / 5e-170, 1, 1e-15);
  EXPECT_NEAR(Length({0, -4e-160, 3e-160}) / 5e-160, 1, 1e-15);
  EXPECT_EQ(Length({5e-324, 0, 0}), 5e-324);
  EXPECT_NEAR(Length({1.2e308, 0, 1.2e308}) / 1.2e308, std::sqrt(2.0), 1e-15);
  EXPECT_EQ(Length(kZero), 0);
  const double infinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Length({1e-200, -infinity, 0}), infinity);
  EXPECT_TRUE(std::isnan(Length({1e-200, std::numeric_limits<double>::quiet_NaN(), 0})));
}

TEST(Vector, DirectionsFollowTheRightHandRule) {
  EXPECT_DOUBLE_EQ(SignedAngle(kX, kY, kZ, true), kPi / 2);
  EXPECT_DOUBLE_EQ(SignedAngle(kX, kY, -kZ, true), -kPi / 2);
  EXPECT_DOUBLE_EQ(SignedAngle(kX, kY, -kZ, false), 3 * kPi / 2);
  EXPECT_THAT(TriangleNormal(3 * kX, 2 * kY, kZ), IsNear(Vec3{2, 3, 6} / 7));
  EXPECT_EQ(AskPerpendicularDirection(kX, kZ, 5 * kX), kY);
  EXPECT_EQ(MapToAxes(kY, kZ, {1, 2, 3}), (Vec3{2, 3, 1}));
  EXPECT_EQ(MapFromAxes(kY, kZ, {2, 3, 1}), (Vec3{1, 2, 3}));
  EXPECT_EQ(ProjectPointOnPlane(kY, kZ, {7, 8, 9}, {1, 2, 3}), (Vec3{7, 2, 3}));
}

TEST(Vector, PerpendicularMeansADotProductBelow5em5) {
  EXPECT_TRUE(IsPerpendicular(kX, {4.99e-5, 1, 0}));
  EXPECT_TRUE(IsPerpendicular(kX, {-4.99e-5, 1, 0}));
  EXPECT_FALSE(IsPerpendicular(kX, {5e-5, 1, 0}));
  EXPECT_FALSE(IsPerpendicular(kX, {-5e-5, 1, 0}));
}

TEST(Vector, PlaneAxesFromNormal) {
  const struct {
    Vec3 normal, x, y;
  } cases[] = {
      {kZ, kX, kY},
      {-kZ, -kX, kY},
      {kX, -kZ, kY},
      {-kX, kZ, kY},
      {kY, -kZ, -kX},
      {{0.6, 0, 0.8}, {0.8, 0, -0.6}, kY},
      {{0.36, 0.8, 0.48}, {0.8, 0, -0.6}, {-0.48, 0.6, -0.64}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.normal));
    EXPECT_THAT(PlaneAxesFromNormal(c.normal).x, IsNear(c.x));
    EXPECT_THAT(PlaneAxesFromNormal(c.normal).y, IsNear(c.y));
  }
}

}  // namespace
}  // namespace Tessra
