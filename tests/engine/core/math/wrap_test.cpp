/*
 * Pins 32-bit integer arithmetic that wraps modulo 2^32, and float and double conversion to int32
 * that saturates instead of overflowing. Each test walks a table and streams the operands into the
 * failure message, because all rows of a table share one expectation line.
 */
#include "engine/core/math/wrap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using eng::SaturateToInt32;
using eng::WrapAdd;
using eng::WrapMul;
using eng::WrapSub;

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Usable in constant expressions, where any signed overflow would be a compile error.
static_assert(WrapAdd(kMax, 1) == kMin);
// Negating -2^31 gives 2^31, one above kMax, which wraps back to kMin.
static_assert(WrapMul(kMin, -1) == kMin);

struct IntCase {
  int32_t a, b, expected;
};

TEST(Wrap, AddWrapsAtTheLimits) {
  // kMin + kMin is -2^32, which is 0 modulo 2^32; kMax + kMax is 2^32 - 2, which reads as -2.
  for (const IntCase& c : {IntCase{kMax, 1, kMin}, IntCase{kMin, -1, kMax}, IntCase{kMin, kMin, 0},
                           IntCase{kMax, kMax, -2}, IntCase{5, -7, -2}, IntCase{kMax, kMin, -1}}) {
    EXPECT_EQ(WrapAdd(c.a, c.b), c.expected) << c.a << " + " << c.b;
  }
}

TEST(Wrap, SubWrapsAtTheLimits) {
  for (const IntCase& c : {IntCase{kMin, 1, kMax}, IntCase{kMax, -1, kMin}, IntCase{0, kMin, kMin},
                           IntCase{-3, 4, -7}}) {
    EXPECT_EQ(WrapSub(c.a, c.b), c.expected) << c.a << " - " << c.b;
  }
}

TEST(Wrap, MulKeepsTheLow32Bits) {
  // 65537 squared is 2^32 + 2^17 + 1, so the low 32 bits are 131073. kMax squared is 2^62 - 2^32 +
  // 1, which leaves 1.
  for (const IntCase& c : {IntCase{kMax, 2, -2}, IntCase{kMin, -1, kMin}, IntCase{65536, 65536, 0},
                           IntCase{65537, 65537, 131073}, IntCase{-3, 7, -21}, IntCase{kMax, kMax, 1},
                           IntCase{kMin, 2, 0}}) {
    EXPECT_EQ(WrapMul(c.a, c.b), c.expected) << c.a << " * " << c.b;
  }
}

TEST(Wrap, SaturateDoubleTruncatesTowardZeroAndClampsAtTheLimits) {
  struct Case {
    double in;
    int32_t expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // NaN has no nearest integer and is defined to give 0. A double holds both limits exactly, so
  // values with a fraction just beyond a limit can be tested too.
  for (const Case& c : {Case{std::nan(""), 0}, Case{inf, kMax}, Case{-inf, kMin}, Case{1e300, kMax},
                        Case{-1e300, kMin}, Case{2147483647.0, kMax}, Case{2147483647.9, kMax},
                        Case{2147483648.0, kMax}, Case{-2147483648.0, kMin}, Case{-2147483648.9, kMin},
                        Case{-2147483649.0, kMin}, Case{2147483646.5, 2147483646}, Case{2.9, 2},
                        Case{-2.9, -2}, Case{-0.5, 0}, Case{-0.0, 0}}) {
    EXPECT_EQ(SaturateToInt32(c.in), c.expected) << c.in;
  }
}

TEST(Wrap, SaturateFloatTruncatesTowardZeroAndClampsAtTheLimits) {
  struct Case {
    float in;
    int32_t expected;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // Floats just below 2^31 are 128 apart, so kMax itself is not a float and rounds up to 2^31. A
  // range check against kMax converted to float would therefore have to exclude equality.
  for (const Case& c : {Case{std::nanf(""), 0}, Case{inf, kMax}, Case{-inf, kMin}, Case{1e38f, kMax},
                        Case{-1e38f, kMin}, Case{2147483520.0f, 2147483520},  // largest float below 2^31
                        Case{2147483648.0f, kMax}, Case{-2147483648.0f, kMin}, Case{-2147483904.0f, kMin},
                        Case{16777216.0f, 16777216}, Case{-1.5f, -1}, Case{0.99999994f, 0}}) {
    EXPECT_EQ(SaturateToInt32(c.in), c.expected) << c.in;
  }
}

}  // namespace
