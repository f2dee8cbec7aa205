/*
 * Checks four-component float arithmetic, tolerant comparison, indexing and text output against
 * hand-computed values; the arithmetic results are exactly representable in binary, so they are
 * compared without tolerance.
 */
#include "engine/core/math/vector4.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using eng::Vector4;

TEST(Vector4, ArithmeticDotAndLerp) {
  const Vector4 a{1.0f, 2.0f, 3.0f, 4.0f}, b{-1.0f, 0.5f, 2.0f, 0.0f};
  EXPECT_TRUE((a + b).ExactlyEquals({0.0f, 2.5f, 5.0f, 4.0f}));
  EXPECT_TRUE((a - b).ExactlyEquals({2.0f, 1.5f, 1.0f, 4.0f}));
  EXPECT_TRUE((2.0f * a).ExactlyEquals({2.0f, 4.0f, 6.0f, 8.0f}));
  EXPECT_TRUE((a / 2.0f).ExactlyEquals({0.5f, 1.0f, 1.5f, 2.0f}));
  EXPECT_EQ(Vector4::Dot(a, b), 6.0f);
  EXPECT_EQ((Vector4{1.0f, 1.0f, 1.0f, 1.0f}).magnitude(), 2.0f);
  // The factor is clamped to 1; unclamped, 2.0 would extrapolate to 2b - a = (-3, -1, 1, -4).
  EXPECT_TRUE(Vector4::Lerp(a, b, 2.0f).ExactlyEquals(b));
  EXPECT_TRUE(Vector4::Lerp(a, b, 0.5f).ExactlyEquals({0.0f, 1.25f, 2.5f, 2.0f}));
  EXPECT_TRUE((Vector4{eng::Vector3{1.0f, 2.0f, 3.0f}, 9.0f}).ExactlyEquals({1.0f, 2.0f, 3.0f, 9.0f}));
}

TEST(Vector4, EqualityIndexingAndText) {
  Vector4 v{1.0f, 2.0f, 3.0f, 4.0f};
  // operator== forgives a difference of about 1e-6, while 1e-4 on the next line already counts as
  // unequal.
  EXPECT_TRUE(v == (Vector4{1.0f, 2.0f, 3.0f, 4.000001f}));
  EXPECT_TRUE(v != (Vector4{1.0f, 2.0f, 3.0f, 4.0001f}));
  v[3] = 0.125f;
  EXPECT_EQ(v[3], 0.125f);
  EXPECT_THROW(v[4], std::out_of_range);
  EXPECT_EQ((Vector4{1.0f, -2.0f, 0.5f, 10.0f}).ToString(), "(1.00, -2.00, 0.50, 10.00)");
}

}  // namespace
