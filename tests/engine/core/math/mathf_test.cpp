/*
 * Checks the scalar math helpers at compile time and at run time, mostly through tables of inputs
 * and expected results. The cases concentrate on edges: signed zero, denormals, reversed or empty
 * ranges, wraparound, ties in rounding, and floats that no int can hold. Plain EXPECT_EQ is used
 * where the result must be the exact float, and EXPECT_FLOAT_EQ where a few units of rounding are
 * acceptable.
 */
#include "engine/core/math/mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

namespace {

using eng::Mathf;

// Mixed int/float calls resolve to the float forms; pure int calls stay int.
static_assert(std::is_same_v<decltype(Mathf::Max(0.0f, 5)), float>);
static_assert(std::is_same_v<decltype(Mathf::Clamp(7, 0.0f, 3)), float>);
static_assert(std::is_same_v<decltype(Mathf::Min(2, 3)), int>);
// Being inside a static_assert, these calls must also stay usable in constant expressions.
static_assert(Mathf::Max(0.5f, 1) == 1.0f && Mathf::Min(-2, 3) == -2 && Mathf::Clamp(9, 0, 4) == 4);

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

TEST(Mathf, EpsilonIsTheSmallestDenormal) {
  EXPECT_EQ(Mathf::Epsilon, 1.401298e-45f);
  EXPECT_GT(Mathf::Epsilon, 0.0f);
  // Halving it rounds to zero: nothing positive is smaller. This fails if denormals are flushed.
  volatile float half = Mathf::Epsilon / 2.0f;
  // Half of 2^-149 is a tie between 0 and 2^-149, and round-to-even settles it at 0.
  EXPECT_EQ(half, 0.0f);
  EXPECT_FLOAT_EQ(180.0f * Mathf::Deg2Rad, Mathf::PI);
  EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
  EXPECT_TRUE(std::isinf(Mathf::Infinity) && Mathf::Infinity > 0.0f);
}

TEST(Mathf, ClampLerpAndMoveTowards) {
  EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
  EXPECT_EQ(Mathf::Clamp(-5.0f, 0.0f, 3.0f), 0.0f);
  EXPECT_EQ(Mathf::Clamp(7, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
  EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
  EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
  EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
  EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
  // A reversed range works because both differences change sign: (12 - 20) / (10 - 20) = 0.8.
  EXPECT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.0f), 0.8f);
  // An empty range would divide by its zero width; the result is fixed at 0 instead.
  EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(10.0f, 0.0f, 3.0f), 7.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 20.0f), 10.0f);
  EXPECT_EQ(Mathf::Abs(-0.0f), 0.0f);
  // -0.0f == 0.0f holds, so the line above passes for either sign; only signbit shows that the
  // sign was cleared.
  EXPECT_FALSE(std::signbit(Mathf::Abs(-0.0f)));
}

TEST(Mathf, SignCountsZeroAsPositive) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
  EXPECT_EQ(Mathf::Sign(-Mathf::Infinity), -1.0f);
}

// The result lies in [0, length) even for negative t, unlike std::fmod, which keeps the sign of t:
// -1 over length 3 gives 2, not -1. A whole multiple of the length wraps to 0.
TEST(Mathf, RepeatWrapsIntoLength) {
  struct Case {
    float t, length, expected;
  };
  for (const Case& c : {Case{5.0f, 3.0f, 2.0f}, Case{-1.0f, 3.0f, 2.0f}, Case{3.0f, 3.0f, 0.0f},
                        Case{-3.0f, 3.0f, 0.0f}, Case{7.5f, 2.5f, 0.0f}, Case{-0.5f, 360.0f, 359.5f},
                        Case{725.0f, 360.0f, 5.0f}}) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.expected) << c.t << " mod " << c.length;
  }
}

// The difference is wrapped to one turn and then taken the short way: 350 to 10 is -340, which
// becomes 20. A half turn reads as +180, as 0 to 540 shows, while 181 becomes -179.
TEST(Mathf, DeltaAngleIsTheShortestSignedTurn) {
  struct Case {
    float current, target, expected;
  };
  for (const Case& c : {Case{0, 90, 90}, Case{90, 0, -90}, Case{350, 10, 20}, Case{10, 350, -20},
                        Case{0, 180, 180}, Case{0, 181, -179}, Case{0, 540, 180}, Case{-720, 30, 30},
                        Case{45, 45, 0}, Case{1080, -1, -1}}) {
    const float delta = Mathf::DeltaAngle(c.current, c.target);
    EXPECT_FLOAT_EQ(delta, c.expected) << c.current << " -> " << c.target;
    EXPECT_GE(delta, -180.0f);
    EXPECT_LE(delta, 180.0f);
  }
}

// Away from zero the tolerance grows with the operands: at 1e6 a gap of 0.5 passes and a gap of 2
// fails. Next to zero a relative tolerance would vanish, so a fixed floor accepts 1e-44 but not
// 1e-40.
TEST(Mathf, ApproximatelyIsRelativeWithADenormalFloor) {
  struct Case {
    float a, b;
    bool expected;
  };
  for (const Case& c : {Case{1.0f, 1.0f + 1e-7f, true}, Case{1.0f, 1.00001f, false}, Case{0.0f, 0.0f, true},
                        Case{0.0f, 1e-45f, true}, Case{0.0f, 1e-44f, true}, Case{0.0f, 1e-40f, false},
                        Case{1e6f, 1e6f + 0.5f, true}, Case{1e6f, 1e6f + 2.0f, false}, Case{-1.0f, 1.0f, false},
                        Case{-5.0f, -5.000001f, true}}) {
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " ~ " << c.b;
    // Swapping the arguments must not change the answer.
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " ~ " << c.a;
  }
}

// The last case is the float just below 0.5. Rounding by floor(x + 0.5) would fail there, since
// the float sum rounds up to 1. EXPECT_EQ accepts -0 for the -0.5 case.
TEST(Mathf, RoundGoesToEvenOnHalves) {
  struct Case {
    float in, expected;
  };
  for (const Case& c : {Case{0.5f, 0.0f}, Case{1.5f, 2.0f}, Case{2.5f, 2.0f}, Case{3.5f, 4.0f}, Case{-0.5f, 0.0f},
                        Case{-1.5f, -2.0f}, Case{-2.5f, -2.0f}, Case{2.4f, 2.0f}, Case{2.6f, 3.0f},
                        Case{0.49999997f, 0.0f}}) {
    EXPECT_EQ(Mathf::Round(c.in), c.expected) << c.in;
  }
}

// Converting an out-of-range float to int is undefined in C++, so the limits must be applied
// before the cast. NaN becomes 0. 2147483520 is the largest float below 2^31 and must come through
// unchanged rather than saturate.
TEST(Mathf, IntConversionsSaturate) {
  struct Case {
    float in;
    int floor, ceil, round;
  };
  const float inf = Mathf::Infinity;
  for (const Case& c : {Case{-1.5f, -2, -1, -2}, Case{2.5f, 2, 3, 2}, Case{3.5f, 3, 4, 4}, Case{-0.2f, -1, 0, 0},
                        Case{7.0f, 7, 7, 7}, Case{std::nanf(""), 0, 0, 0}, Case{inf, kIntMax, kIntMax, kIntMax},
                        Case{-inf, kIntMin, kIntMin, kIntMin}, Case{3e9f, kIntMax, kIntMax, kIntMax},
                        Case{-3e9f, kIntMin, kIntMin, kIntMin}, Case{-2147483648.0f, kIntMin, kIntMin, kIntMin},
                        Case{2147483520.0f, 2147483520, 2147483520, 2147483520}}) {
    EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor) << c.in;
    EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil) << c.in;
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.round) << c.in;
  }
}

}  // namespace
