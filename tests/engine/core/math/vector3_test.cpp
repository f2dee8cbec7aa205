/*
 * Checks the 3D float vector along the same lines as its 2D counterpart, and the rules for mixing
 * the two. Conversions are fixed at compile time; arithmetic, products, angles, interpolation,
 * helpers, indexing and text are checked at run time. The named directions form a right-handed
 * set, with right x up = forward, and the signs of cross products and signed angles follow from
 * that.
 */
#include "engine/core/math/vector3.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <type_traits>

namespace {

using eng::Vector2;
using eng::Vector3;

// 2D widens to 3D implicitly; narrowing back is only ever explicit.
static_assert(std::is_convertible_v<Vector2, Vector3>);
static_assert(!std::is_convertible_v<Vector3, Vector2>);
// Rules out an explicit Vector2(v3) as well as an implicit conversion; xy() is the way to drop z.
static_assert(!std::is_constructible_v<Vector2, Vector3>);

// The argument is evaluated once into v_, so an expression is not recomputed for each component.
// The do-while makes the macro a single statement that takes a semicolon.
#define EXPECT_VEC3_EXACT(actual, ex, ey, ez)      \
  do {                                             \
    const Vector3 v_ = (actual);                   \
    EXPECT_EQ(v_.x, ex) << #actual << " = " << v_; \
    EXPECT_EQ(v_.y, ey) << #actual << " = " << v_; \
    EXPECT_EQ(v_.z, ez) << #actual << " = " << v_; \
  } while (false)

TEST(Vector3, ArithmeticOperators) {
  const Vector3 a{1.0f, 2.0f, 3.0f}, b{4.0f, -2.0f, 0.5f};
  EXPECT_VEC3_EXACT(a + b, 5.0f, 0.0f, 3.5f);
  EXPECT_VEC3_EXACT(a - b, -3.0f, 4.0f, 2.5f);
  EXPECT_VEC3_EXACT(-a, -1.0f, -2.0f, -3.0f);
  EXPECT_VEC3_EXACT(a * 2.0f, 2.0f, 4.0f, 6.0f);
  EXPECT_VEC3_EXACT(2.0f * a, 2.0f, 4.0f, 6.0f);
  EXPECT_VEC3_EXACT(a / 2.0f, 0.5f, 1.0f, 1.5f);
  EXPECT_VEC3_EXACT(a * b, 4.0f, -4.0f, 1.5f);
  // The expected z repeats the same float division, as 1/6 has no exact decimal to write down.
  EXPECT_VEC3_EXACT(b / a, 4.0f, -1.0f, 0.5f / 3.0f);
  Vector3 c = a;
  // Goes (5, 0, 3.5), (4, -1, 2.5), (8, -2, 5), (2, -0.5, 1.25).
  c += b;
  c -= Vector3::one();
  c *= 2.0f;
  c /= 4.0f;
  EXPECT_VEC3_EXACT(c, 2.0f, -0.5f, 1.25f);
  // The product is (1, -1, 5), the same as the divisor below, so each component ends at 1.
  c *= Vector3{0.5f, 2.0f, 4.0f};
  c /= Vector3{1.0f, -1.0f, 5.0f};
  EXPECT_VEC3_EXACT(c, 1.0f, 1.0f, 1.0f);
}

TEST(Vector3, MixesWithVector2) {
  // Copy initialization compiles only while the widening constructor stays implicit.
  const Vector3 widened = Vector2{1.0f, 2.0f};
  EXPECT_VEC3_EXACT(widened, 1.0f, 2.0f, 0.0f);
  EXPECT_VEC3_EXACT((Vector3{Vector2{1.0f, 2.0f}, 5.0f}), 1.0f, 2.0f, 5.0f);
  // Mixed expressions resolve to the 3D operators and keep z.
  EXPECT_VEC3_EXACT((Vector3{0.0f, 0.0f, 4.0f} + Vector2{1.0f, 2.0f}), 1.0f, 2.0f, 4.0f);
  // Here the 2D vector is on the left and must be widened too, so z is 0 - 4 = -4.
  EXPECT_VEC3_EXACT((Vector2{1.0f, 2.0f} - Vector3{0.0f, 0.0f, 4.0f}), 1.0f, 2.0f, -4.0f);
  EXPECT_TRUE((Vector3{1.0f, 2.0f, 0.0f} == Vector2{1.0f, 2.0f}));
  // The widened z is 0, so a 3D vector with z = 1 differs even though x and y match.
  EXPECT_FALSE((Vector2{1.0f, 2.0f} == Vector3{1.0f, 2.0f, 1.0f}));
  const Vector2 back = Vector3{7.0f, 8.0f, 9.0f}.xy();
  EXPECT_EQ(back.x, 7.0f);
  EXPECT_EQ(back.y, 8.0f);
}

// Swapping the operands flips the sign, as up x right = back shows. For (1, 2, 3) and (4, 5, 6)
// the components are 2*6 - 3*5 = -3, 3*4 - 1*6 = 6 and 1*5 - 2*4 = -3. Parallel vectors give zero.
TEST(Vector3, CrossFollowsTheRightHandRule) {
  struct Case {
    Vector3 a, b, expected;
  };
  for (const Case& c : {Case{Vector3::right(), Vector3::up(), Vector3::forward()},
                        Case{Vector3::up(), Vector3::forward(), Vector3::right()},
                        Case{Vector3::forward(), Vector3::right(), Vector3::up()},
                        Case{Vector3::up(), Vector3::right(), Vector3::back()},
                        Case{{1.0f, 2.0f, 3.0f}, {4.0f, 5.0f, 6.0f}, {-3.0f, 6.0f, -3.0f}},
                        Case{{2.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, Vector3::zero()}}) {
    EXPECT_TRUE(Vector3::Cross(c.a, c.b).ExactlyEquals(c.expected)) << c.a << " x " << c.b;
  }
  // 1*4 - 2*5 + 3*6 = 12.
  EXPECT_EQ(Vector3::Dot({1.0f, 2.0f, 3.0f}, {4.0f, -5.0f, 6.0f}), 12.0f);
}

TEST(Vector3, LengthAndNormalization) {
  // 4 + 9 + 36 = 49, so the length is exactly 7.
  const Vector3 v{2.0f, 3.0f, 6.0f};
  EXPECT_EQ(v.magnitude(), 7.0f);
  EXPECT_EQ(v.sqrMagnitude(), 49.0f);
  EXPECT_VEC3_EXACT(v.normalized(), 2.0f / 7.0f, 3.0f / 7.0f, 6.0f / 7.0f);
  // A length right at the 1e-5 cutoff still counts as zero.
  EXPECT_VEC3_EXACT((Vector3{0.0f, 0.0f, 1e-5f}.normalized()), 0.0f, 0.0f, 0.0f);
  Vector3 w{0.0f, 0.0f, -3.0f};
  w.Normalize();
  EXPECT_VEC3_EXACT(w, 0.0f, 0.0f, -1.0f);
  EXPECT_EQ(Vector3::Distance({1.0f, 1.0f, 1.0f}, {3.0f, 4.0f, 7.0f}), 7.0f);
}

// The axis only decides the sign: the first two cases make the same turn, and looking along back
// instead of forward negates it. Up and down have a zero cross product, which leaves no side to
// choose, and the result is +180. A zero vector gives 0.
TEST(Vector3, Angles) {
  struct Case {
    Vector3 from, to, axis;
    float angle, signedAngle;
  };
  for (const Case& c : {Case{Vector3::right(), Vector3::up(), Vector3::forward(), 90.0f, 90.0f},
                        Case{Vector3::right(), Vector3::up(), Vector3::back(), 90.0f, -90.0f},
                        Case{Vector3::forward(), {1.0f, 0.0f, 1.0f}, Vector3::up(), 45.0f, 45.0f},
                        Case{Vector3::up(), Vector3::down(), Vector3::right(), 180.0f, 180.0f},
                        Case{Vector3::zero(), Vector3::up(), Vector3::forward(), 0.0f, 0.0f}}) {
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-4f) << c.from << " -> " << c.to;
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-4f) << c.from << " -> " << c.to;
  }
}

TEST(Vector3, InterpolationAndHelpers) {
  const Vector3 a{0.0f, 0.0f, 0.0f}, b{4.0f, -8.0f, 12.0f};
  EXPECT_VEC3_EXACT(Vector3::Lerp(a, b, 0.25f), 1.0f, -2.0f, 3.0f);
  EXPECT_VEC3_EXACT(Vector3::Lerp(a, b, 3.0f), 4.0f, -8.0f, 12.0f);
  // Without clamping, t = -0.5 runs backwards past a by half the distance to b.
  EXPECT_VEC3_EXACT(Vector3::LerpUnclamped(a, b, -0.5f), -2.0f, 4.0f, -6.0f);
  // (0, 3, 4) is 5 away, so 2.5 goes half the way; the step of 9 below stops at the target instead
  // of overshooting.
  EXPECT_VEC3_EXACT(Vector3::MoveTowards(a, {0.0f, 3.0f, 4.0f}, 2.5f), 0.0f, 1.5f, 2.0f);
  EXPECT_VEC3_EXACT(Vector3::MoveTowards(a, {0.0f, 3.0f, 4.0f}, 9.0f), 0.0f, 3.0f, 4.0f);
  // Only the part along the normal is reversed; x and z pass through.
  EXPECT_VEC3_EXACT(Vector3::Reflect({1.0f, -1.0f, 2.0f}, Vector3::up()), 1.0f, 1.0f, 2.0f);
  EXPECT_VEC3_EXACT(Vector3::Scale({1.0f, 2.0f, 3.0f}, {2.0f, 0.5f, -1.0f}), 2.0f, 1.0f, -3.0f);
  EXPECT_VEC3_EXACT(Vector3::Min({1.0f, 5.0f, -1.0f}, {3.0f, -2.0f, 0.0f}), 1.0f, -2.0f, -1.0f);
  EXPECT_VEC3_EXACT(Vector3::Max({1.0f, 5.0f, -1.0f}, {3.0f, -2.0f, 0.0f}), 3.0f, 5.0f, 0.0f);
  EXPECT_VEC3_EXACT(Vector3::ClampMagnitude({0.0f, 3.0f, 4.0f}, 2.5f), 0.0f, 1.5f, 2.0f);
  // A length equal to the limit is left alone, so no rounding from rescaling creeps in.
  EXPECT_VEC3_EXACT(Vector3::ClampMagnitude({0.0f, 3.0f, 4.0f}, 5.0f), 0.0f, 3.0f, 4.0f);
}

TEST(Vector3, EqualityIndexingAndText) {
  EXPECT_TRUE((Vector3{1.0f, 2.0f, 3.0f} == Vector3{1.0f, 2.0f, 3.000001f}));
  // The z values differ by 1e-4, a squared distance of about 1e-8, which is already unequal; 1e-6
  // in the line above is not.
  EXPECT_TRUE((Vector3{1.0f, 2.0f, 3.0f} != Vector3{1.0f, 2.0f, 3.0001f}));
  Vector3 v{1.0f, 2.0f, 3.0f};
  v[2] = -9.5f;
  EXPECT_EQ(v[0], 1.0f);
  EXPECT_EQ(v[2], -9.5f);
  // Index 3 is one past z and must throw rather than read beyond the vector.
  EXPECT_THROW(v[3], std::out_of_range);
  // The write through v[2] shows up as z, so indexing refers to the component itself and not to a
  // copy.
  EXPECT_EQ(v.ToString(), "(1.00, 2.00, -9.50)");
  EXPECT_EQ(fmt::format("{}", Vector3::forward()), "(0.00, 0.00, 1.00)");
}

}  // namespace
