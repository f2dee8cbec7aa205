/*
 * Checks the 2D float vector: arithmetic, lengths, angles, interpolation, geometric helpers,
 * equality, indexing and text. Most results are compared component by component with no tolerance,
 * which works because the inputs are chosen to give exact or correctly rounded floats. Angles go
 * through EXPECT_NEAR instead. The cases also fix the cutoffs for near-zero vectors, so changing
 * one of those constants can break a test here.
 */
#include "engine/core/math/vector2.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace {

using eng::Vector2;

// Exact comparison: operator== would hide small errors the cases below care about.
#define EXPECT_VEC2_EXACT(actual, ex, ey)        \
  do {                                           \
    const Vector2 v_ = (actual);                 \
    EXPECT_EQ(v_.x, ex) << #actual << " = " << v_; \
    EXPECT_EQ(v_.y, ey) << #actual << " = " << v_; \
  } while (false)

TEST(Vector2, ArithmeticOperators) {
  const Vector2 a{1.0f, 2.0f}, b{3.0f, -4.0f};
  EXPECT_VEC2_EXACT(a + b, 4.0f, -2.0f);
  EXPECT_VEC2_EXACT(a - b, -2.0f, 6.0f);
  EXPECT_VEC2_EXACT(-a, -1.0f, -2.0f);
  EXPECT_VEC2_EXACT(a * 2.0f, 2.0f, 4.0f);
  EXPECT_VEC2_EXACT(2.0f * a, 2.0f, 4.0f);
  EXPECT_VEC2_EXACT(b / 2.0f, 1.5f, -2.0f);
  EXPECT_VEC2_EXACT(a * b, 3.0f, -8.0f);
  EXPECT_VEC2_EXACT(b / a, 3.0f, -2.0f);
  Vector2 c = a;
  // Goes (4, -2), (3, -3), (6, -6), (1.5, -1.5); each step is exact in float.
  c += b;
  c -= Vector2{1.0f, 1.0f};
  c *= 2.0f;
  c /= 4.0f;
  EXPECT_VEC2_EXACT(c, 1.5f, -1.5f);
  c *= Vector2{2.0f, 4.0f};
  // (1.5, -1.5) times (2, 4) is (3, -6), and dividing by (3, -2) leaves (1, 3).
  c /= Vector2{3.0f, -2.0f};
  EXPECT_VEC2_EXACT(c, 1.0f, 3.0f);
  EXPECT_VEC2_EXACT(Vector2{}, 0.0f, 0.0f);
}

TEST(Vector2, NamedDirections) {
  EXPECT_VEC2_EXACT(Vector2::zero(), 0.0f, 0.0f);
  EXPECT_VEC2_EXACT(Vector2::one(), 1.0f, 1.0f);
  EXPECT_VEC2_EXACT(Vector2::up(), 0.0f, 1.0f);
  EXPECT_VEC2_EXACT(Vector2::down(), 0.0f, -1.0f);
  EXPECT_VEC2_EXACT(Vector2::left(), -1.0f, 0.0f);
  EXPECT_VEC2_EXACT(Vector2::right(), 1.0f, 0.0f);
}

TEST(Vector2, LengthAndNormalization) {
  // A 3-4-5 triangle keeps the square root exact.
  const Vector2 v{3.0f, 4.0f};
  EXPECT_EQ(v.magnitude(), 5.0f);
  EXPECT_EQ(v.sqrMagnitude(), 25.0f);
  EXPECT_VEC2_EXACT(v.normalized(), 0.6f, 0.8f);
  // The extra parentheses are needed because the preprocessor would split the macro arguments at
  // the comma inside the braces. A vector has to be longer than 1e-5 to be normalized; shorter
  // ones become zero instead of blowing up rounding noise.
  EXPECT_VEC2_EXACT((Vector2{1e-5f, 0.0f}.normalized()), 0.0f, 0.0f);  // at the threshold: zero
  EXPECT_VEC2_EXACT((Vector2{2e-5f, 0.0f}.normalized()), 1.0f, 0.0f);
  Vector2 w{0.0f, -8.0f};
  w.Normalize();
  EXPECT_VEC2_EXACT(w, 0.0f, -1.0f);
  EXPECT_EQ(Vector2::Distance({1.0f, 1.0f}, {4.0f, 5.0f}), 5.0f);
  EXPECT_EQ(Vector2::Dot({1.0f, 2.0f}, {3.0f, -4.0f}), -5.0f);
}

// Angle ignores direction and SignedAngle is positive when the turn from `from` to `to` is
// counter-clockwise. From (0, -2) to (-3, 3) the cross product is 0 * 3 - (-2) * (-3) = -6, hence
// -135. Opposite vectors read +180.
TEST(Vector2, AnglesAreUnsignedOrCounterClockwisePositive) {
  struct Case {
    Vector2 from, to;
    float angle, signedAngle;
  };
  // The cutoff applies to the product of the two lengths, not to each one: 1e-9 * 1e-7 = 1e-16
  // gives 0, while 1e-6 * 1 is still measured.
  for (const Case& c : {Case{Vector2::right(), Vector2::up(), 90.0f, 90.0f},
                        Case{Vector2::up(), Vector2::right(), 90.0f, -90.0f},
                        Case{Vector2::right(), Vector2::left(), 180.0f, 180.0f},
                        Case{Vector2::right(), {1.0f, 1.0f}, 45.0f, 45.0f},
                        Case{{0.0f, -2.0f}, {-3.0f, 3.0f}, 135.0f, -135.0f},
                        Case{{5.0f, 5.0f}, {1.0f, 1.0f}, 0.0f, 0.0f},
                        Case{Vector2::zero(), Vector2::up(), 0.0f, 0.0f},
                        Case{{1e-9f, 0.0f}, {0.0f, 1e-7f}, 0.0f, 0.0f},  // lengths multiply below 1e-15
                        Case{{1e-6f, 0.0f}, Vector2::up(), 90.0f, 90.0f}}) {
    EXPECT_NEAR(Vector2::Angle(c.from, c.to), c.angle, 1e-4f) << c.from << " -> " << c.to;
    EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.signedAngle, 1e-4f) << c.from << " -> " << c.to;
  }
}

TEST(Vector2, InterpolationAndStepping) {
  const Vector2 a{0.0f, 0.0f}, b{10.0f, -20.0f};
  EXPECT_VEC2_EXACT(Vector2::Lerp(a, b, 0.25f), 2.5f, -5.0f);
  EXPECT_VEC2_EXACT(Vector2::Lerp(a, b, 2.0f), 10.0f, -20.0f);
  EXPECT_VEC2_EXACT(Vector2::Lerp(a, b, -1.0f), 0.0f, 0.0f);
  EXPECT_VEC2_EXACT(Vector2::LerpUnclamped(a, b, 1.5f), 15.0f, -30.0f);
  // The target is 5 away, so a step of 2.5 covers half of each component.
  EXPECT_VEC2_EXACT(Vector2::MoveTowards({0.0f, 0.0f}, {3.0f, 4.0f}, 2.5f), 1.5f, 2.0f);
  // A step equal to the distance must land exactly on the target.
  EXPECT_VEC2_EXACT(Vector2::MoveTowards({0.0f, 0.0f}, {3.0f, 4.0f}, 5.0f), 3.0f, 4.0f);
  // Already at the target there is no direction to divide out, and the result must be the target
  // rather than NaN.
  EXPECT_VEC2_EXACT(Vector2::MoveTowards({1.0f, 1.0f}, {1.0f, 1.0f}, 0.0f), 1.0f, 1.0f);
  // A negative step moves away from the target.
  EXPECT_VEC2_EXACT(Vector2::MoveTowards({0.0f, 0.0f}, {3.0f, 4.0f}, -5.0f), -3.0f, -4.0f);
}

TEST(Vector2, GeometricHelpers) {
  EXPECT_VEC2_EXACT(Vector2::Perpendicular(Vector2::right()), 0.0f, 1.0f);
  // (x, y) becomes (-y, x), a quarter turn counter-clockwise that keeps the length.
  EXPECT_VEC2_EXACT(Vector2::Perpendicular({2.0f, 3.0f}), -3.0f, 2.0f);
  // Computes v - 2 * dot(v, n) * n: the dot product is -1, so 2 is added to y.
  EXPECT_VEC2_EXACT(Vector2::Reflect({1.0f, -1.0f}, Vector2::up()), 1.0f, 1.0f);
  EXPECT_VEC2_EXACT(Vector2::Reflect({3.0f, 2.0f}, Vector2::left()), -3.0f, 2.0f);
  EXPECT_VEC2_EXACT(Vector2::Scale({2.0f, 3.0f}, {4.0f, -1.0f}), 8.0f, -3.0f);
  // Min and Max work on each component separately, so the result can be a vector that is neither
  // input.
  EXPECT_VEC2_EXACT(Vector2::Min({1.0f, 5.0f}, {3.0f, -2.0f}), 1.0f, -2.0f);
  EXPECT_VEC2_EXACT(Vector2::Max({1.0f, 5.0f}, {3.0f, -2.0f}), 3.0f, 5.0f);
  // Length 5 is cut to 2.5 by halving both components; a vector already within the limit, as
  // below, keeps its value.
  EXPECT_VEC2_EXACT(Vector2::ClampMagnitude({3.0f, 4.0f}, 2.5f), 1.5f, 2.0f);
  EXPECT_VEC2_EXACT(Vector2::ClampMagnitude({3.0f, 4.0f}, 10.0f), 3.0f, 4.0f);
}

// The cutoff on squared distance lies between 1e-12 and 1e-8. Such an equality is not transitive,
// so ExactlyEquals is there for bitwise-sharp comparisons.
TEST(Vector2, EqualityIsApproximate) {
  const Vector2 v{1.0f, 1.0f};
  EXPECT_TRUE(v == (Vector2{1.0f, 1.000001f}));  // squared distance 1e-12
  EXPECT_FALSE(v.ExactlyEquals({1.0f, 1.000001f}));
  EXPECT_FALSE(v == (Vector2{1.0f, 1.0001f}));  // squared distance 1e-8
  EXPECT_TRUE(v != (Vector2{1.0f, 1.0001f}));
  EXPECT_FALSE(v != v);
  EXPECT_TRUE(v.ExactlyEquals(v));
}

TEST(Vector2, IndexingReadsWritesAndRejectsBadIndices) {
  Vector2 v{1.0f, 2.0f};
  v[1] = 7.0f;
  // Reading through a const reference selects the const operator[], so both overloads have their
  // bounds check tested.
  const Vector2& cv = v;
  EXPECT_EQ(cv[0], 1.0f);
  EXPECT_EQ(cv[1], 7.0f);
  EXPECT_THROW(v[2], std::out_of_range);
  EXPECT_THROW(cv[-1], std::out_of_range);
}

TEST(Vector2, TextFormHasTwoDecimals) {
  EXPECT_EQ((Vector2{1.0f, 2.0f}).ToString(), "(1.00, 2.00)");
  // Digits are rounded, not cut off: 1234.567 prints as 1234.57.
  EXPECT_EQ((Vector2{-3.14159f, 1234.567f}).ToString(), "(-3.14, 1234.57)");
  const Vector2 v{0.5f, -0.25f};
  EXPECT_EQ(fmt::format("at {}", v), "at (0.50, -0.25)");
  std::ostringstream stream;
  stream << v;
  EXPECT_EQ(stream.str(), "(0.50, -0.25)");
}

}  // namespace
