/*
 * Checks a float RGBA colour: its named constants, channelwise arithmetic, clamped interpolation,
 * tolerant equality and printed form. Results that must match to the bit go through ExactlyEquals,
 * because == forgives small differences.
 */
#include "engine/core/math/color.h"

#include <gtest/gtest.h>

namespace {

using eng::Color;

TEST(Color, NamedColorsAndDefault) {
  EXPECT_TRUE(Color{}.ExactlyEquals({0, 0, 0, 0}));
  EXPECT_TRUE(Color::white().ExactlyEquals({1, 1, 1, 1}));
  EXPECT_TRUE(Color::black().ExactlyEquals({0, 0, 0, 1}));
  EXPECT_TRUE(Color::clear().ExactlyEquals({0, 0, 0, 0}));
  EXPECT_TRUE(Color::red().ExactlyEquals({1, 0, 0, 1}));
  EXPECT_TRUE(Color::green().ExactlyEquals({0, 1, 0, 1}));
  EXPECT_TRUE(Color::blue().ExactlyEquals({0, 0, 1, 1}));
  EXPECT_TRUE(Color::gray().ExactlyEquals({0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(Color::yellow().ToString(), "RGBA(1.000, 0.922, 0.016, 1.000)");
  EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1.0f);  // alpha defaults to opaque when channels are given
}

TEST(Color, OperatorsAndLerp) {
  const Color a{0.25f, 0.5f, 1.0f, 1.0f}, b{0.5f, 0.25f, 0.0f, 0.5f};
  EXPECT_TRUE((a + b).ExactlyEquals({0.75f, 0.75f, 1.0f, 1.5f}));  // not clamped
  EXPECT_TRUE((a - b).ExactlyEquals({-0.25f, 0.25f, 1.0f, 0.5f}));
  EXPECT_TRUE((a * b).ExactlyEquals({0.125f, 0.125f, 0.0f, 0.5f}));
  EXPECT_TRUE((a * 2.0f).ExactlyEquals({0.5f, 1.0f, 2.0f, 2.0f}));
  EXPECT_TRUE((2.0f * a).ExactlyEquals(a * 2.0f));
  EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 0.5f).ExactlyEquals({0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 4.0f).ExactlyEquals(Color::white()));
  // A t of -1 is clamped to 0 and gives red back; unclamped, the line through red and clear would
  // reach (2, 0, 0, 2).
  EXPECT_TRUE(Color::Lerp(Color::red(), Color::clear(), -1.0f).ExactlyEquals(Color::red()));
}

TEST(Color, EqualityIsApproximate) {
  // The tolerance lies between these two cases: a channel off by 1e-6 still compares equal, one
  // off by 1e-4 does not.
  EXPECT_TRUE(Color::gray() == Color(0.5f, 0.5f, 0.500001f, 1.0f));
  EXPECT_TRUE(Color::gray() != Color(0.5f, 0.5f, 0.5001f, 1.0f));
  // Black and clear differ in alpha alone, so alpha has to take part in the comparison.
  EXPECT_TRUE(Color::black() != Color::clear());
  EXPECT_EQ(fmt::format("{}", Color::red()), "RGBA(1.000, 0.000, 0.000, 1.000)");
}

}  // namespace
