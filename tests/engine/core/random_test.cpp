/*
 * Checks the seeded random source: equal seeds give equal sequences, unit values come from the
 * generator's high bits, and integer and float ranges keep to their limits. Draws go through
 * static functions that share one generator, so the fixture resets it before and after each test.
 * The last test feeds chosen bit patterns straight into the two conversion steps, because sampling
 * would seldom hit the exact ends.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <map>
#include <random>
#include <vector>

namespace {

using eng::Random;

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { Random::ResetForTests(); }
  void TearDown() override { Random::ResetForTests(); }
};

// Interleaves three kinds of draw, 150 values in all, so a change in how much of the generator one
// kind consumes shifts everything after it.
std::vector<float> MixedDraws() {
  std::vector<float> draws;
  for (int i = 0; i < 50; ++i) {
    draws.push_back(static_cast<float>(Random::Range(-10, 10)));
    draws.push_back(Random::Range(-1.0f, 1.0f));
    draws.push_back(Random::value());
  }
  return draws;
}

TEST_F(RandomTest, SeedsDetermineTheSequence) {
  Random::InitState(42);
  const std::vector<float> first = MixedDraws();
  Random::InitState(42);
  EXPECT_EQ(MixedDraws(), first);
  Random::InitState(43);
  EXPECT_NE(MixedDraws(), first);
  Random::ResetForTests();
  // No seed is given here, so equality shows that the reset itself restores one fixed state.
  const std::vector<float> fixed = MixedDraws();
  Random::ResetForTests();
  EXPECT_EQ(MixedDraws(), fixed);
}

TEST_F(RandomTest, ValueUsesTheTop24BitsOfTheTwister) {
  Random::InitState(7);
  std::mt19937 reference(7);
  for (int i = 0; i < 100; ++i) {
    // Dropping 8 of 32 bits leaves 0 to 16777215, which a float holds exactly. One draw must
    // consume exactly one twister output, or the reference drifts out of step.
    EXPECT_EQ(Random::value(), static_cast<float>(reference() >> 8) / 16777215.0f);
  }
}

TEST_F(RandomTest, IntRangeExcludesMaxAndReachesEveryValue) {
  struct Case {
    int min, max;
    std::vector<int> values;
  };
  for (const Case& c : {Case{0, 5, {0, 1, 2, 3, 4}}, Case{-3, 0, {-3, -2, -1}}, Case{7, 8, {7}},
                        Case{5, 2, {3, 4, 5}},  // reversed: (max, min]
                        Case{4, 4, {4}}}) {
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) ++seen[Random::Range(c.min, c.max)];
    std::vector<int> keys;
    for (const auto& [value, count] : seen) keys.push_back(value);
    EXPECT_EQ(keys, c.values) << "Range(" << c.min << ", " << c.max << ")";
  }
}

TEST_F(RandomTest, IntRangeIsEvenAndSafeAtTheLimits) {
  std::map<int, int> counts;
  for (int i = 0; i < 40000; ++i) ++counts[Random::Range(0, 4)];
  // Each count has a standard deviation of about 87, so 500 allows more than five.
  for (const auto& [value, count] : counts) EXPECT_NEAR(count, 10000, 500) << value;
  for (int i = 0; i < 1000; ++i) {
    // The distance between these limits is 4294967295, which overflows a signed int subtraction.
    EXPECT_NE(Random::Range(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_NE(Random::Range(INT_MAX, INT_MIN), INT_MIN);
    EXPECT_EQ(Random::Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    EXPECT_EQ(Random::Range(INT_MIN + 1, INT_MIN), INT_MIN + 1);
  }
}

TEST_F(RandomTest, FloatDrawsStayInsideTheClosedRange) {
  struct Case {
    float min, max;
  };
  for (const Case& c : {Case{0.0f, 1.0f}, Case{2.0f, 3.0f}, Case{3.0f, 2.0f}, Case{-0.7f, 0.1f}}) {
    const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
    float lowest = hi, highest = lo;
    for (int i = 0; i < 100000; ++i) {
      const float f = Random::Range(c.min, c.max);
      ASSERT_GE(f, lo);
      ASSERT_LE(f, hi);
      lowest = std::min(lowest, f);
      highest = std::max(highest, f);
    }
    // For 2 to 3 the lowest draw must be under 2.001 and the highest over 2.999.
    EXPECT_LT(lowest, lo + (hi - lo) * 1e-3f);
    EXPECT_GT(highest, hi - (hi - lo) * 1e-3f);
  }
  EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
  for (int i = 0; i < 100000; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
}

TEST_F(RandomTest, EndsAreReachedExactly) {
  EXPECT_EQ(Random::UnitFrom24Bits(0), 0.0f);
  EXPECT_EQ(Random::UnitFrom24Bits(0xFFFFFF), 1.0f);
  EXPECT_LT(Random::UnitFrom24Bits(0xFFFFFE), 1.0f);
  EXPECT_GT(Random::UnitFrom24Bits(1), 0.0f);
  struct Case {
    float min, max;
  };
  // The difference of the last pair overflows a float to infinity, so max - min cannot be computed
  // directly.
  for (const Case& c : {Case{0.1f, 0.7f}, Case{-3.3f, 1e7f}, Case{5.0f, -5.0f}, Case{-FLT_MAX, FLT_MAX}}) {
    EXPECT_EQ(Random::Interpolate(c.min, c.max, 0.0f), c.min);
    EXPECT_EQ(Random::Interpolate(c.min, c.max, 1.0f), c.max);
    const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
    for (uint32_t bits = 0xFFFF00; bits <= 0xFFFFFF; ++bits) {
      const float f = Random::Interpolate(c.min, c.max, Random::UnitFrom24Bits(bits));
      ASSERT_GE(f, lo);
      ASSERT_LE(f, hi);
    }
  }
  EXPECT_EQ(Random::Interpolate(-FLT_MAX, FLT_MAX, 0.5f), 0.0f);
}

}  // namespace
