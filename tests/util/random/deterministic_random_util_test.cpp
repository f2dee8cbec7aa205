/*
 * Checks the list helpers built on a random stream: picking an element, shuffling, and drawing
 * distinct indices. The method is to run a second stream, or the rewound engine source, through
 * the draws the helper should make and compare results. This fixes the number, bounds and order of
 * the draws as well as the outcome, so an extra draw in a helper breaks the tests.
 */
#include "util/random/deterministic_random_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "support/headless_fixture.h"
#include "util/random/seeded_stream.h"

namespace {

using randomtest::SeededStream;
using DeterministicRandomNs::DeterministicRandom;
using DeterministicRandomNs::DeterministicRandomUtil;

class DeterministicRandomUtilTest : public testsupport::HeadlessTest {};

TEST_F(DeterministicRandomUtilTest, GetRandomPicksByTheStreamAndLogsAnEmptyList) {
  DeterministicRandom stream = SeededStream(3);
  DeterministicRandom shadow = SeededStream(3);
  const std::vector<std::string> list{"a", "b", "c", "d"};
  for (int i = 0; i < 20; ++i) {
    // Each pick costs one draw over [0, 4), the size of the list, so the two streams stay in step.
    EXPECT_EQ(DeterministicRandomUtil::GetRandom(list, &stream), list[static_cast<std::size_t>(shadow.GenRange(0, 4))]);
  }
  // An empty list gives no value, and the Info message names the element type.
  EXPECT_FALSE(DeterministicRandomUtil::GetRandom(std::vector<int>{}, &stream));
  ASSERT_EQ(logs().size(), 1u);
  EXPECT_EQ(logs()[0].level, eng::LogLevel::Info);
  EXPECT_EQ(logs()[0].message, "list is empty:List<int>");
}

TEST_F(DeterministicRandomUtilTest, WashListShufflesInPlace) {
  std::vector<int> one{9};
  DeterministicRandom stream = SeededStream(1);
  // Shuffling one element changes nothing but still uses up a draw, which the shadow stream below
  // has to match.
  DeterministicRandomUtil::WashList(one, &stream);
  EXPECT_EQ(one, std::vector<int>{9});

  std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
  DeterministicRandomUtil::WashList(list, &stream);
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

  // Each position i takes the element at GenRange(i, count).
  DeterministicRandom shadow = SeededStream(1);
  // Skips the draw spent on the one-element list; without it the shadow would be one step behind.
  shadow.GenRange(0, 1);
  std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7};
  // The last step draws from [7, 8), which can only give 7, but it counts as a draw all the same.
  for (int i = 0; i < 8; ++i) std::swap(expected[static_cast<std::size_t>(shadow.GenRange(i, 8))], expected[i]);
  EXPECT_EQ(list, expected);
}

// Without a stream the picks come from the engine's shared source.
TEST_F(DeterministicRandomUtilTest, NoStreamDrawsFromTheSharedSource) {
  const std::vector<int> list{10, 20, 30, 40, 50};
  // The expected values are drawn first, ten picks and then five shuffle draws. The helpers must
  // be called in that same order after the rewind, as both use one source.
  eng::Random::InitState(77);
  std::vector<int> expected;
  for (int i = 0; i < 10; ++i) expected.push_back(list[static_cast<std::size_t>(eng::Random::Range(0, 5))]);
  std::vector<int> washedExpected = list;
  for (int i = 0; i < 5; ++i) std::swap(washedExpected[static_cast<std::size_t>(eng::Random::Range(i, 5))], washedExpected[i]);

  eng::Random::InitState(77);
  std::vector<int> picked;
  for (int i = 0; i < 10; ++i) picked.push_back(*DeterministicRandomUtil::GetRandom(list, nullptr));
  std::vector<int> washed = list;
  DeterministicRandomUtil::WashList(washed, nullptr);
  EXPECT_EQ(picked, expected);
  EXPECT_EQ(washed, washedExpected);
}

TEST_F(DeterministicRandomUtilTest, GetRandomIndexDrawsDistinctValues) {
  DeterministicRandom stream = SeededStream(8);
  // Asking for all 3 values of 3 works only if repeats are drawn again until the set is complete.
  const auto all = DeterministicRandomUtil::GetRandomIndex(3, 3, &stream);
  ASSERT_TRUE(all);
  std::vector<std::int32_t> sorted = *all;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::int32_t>{0, 1, 2}));
  // Two values cannot give three distinct ones, so the result is empty instead of an endless
  // search.
  EXPECT_FALSE(DeterministicRandomUtil::GetRandomIndex(2, 3, &stream));

  // The order is the order of drawing, repeats skipped; a second call starts from an empty drawn set.
  for (int round = 0; round < 2; ++round) {
    DeterministicRandom rolled = SeededStream(21);
    DeterministicRandom shadow = SeededStream(21);
    const auto drawn = DeterministicRandomUtil::GetRandomIndex(10, 4, &rolled);
    std::vector<std::int32_t> expected;
    // A repeated value is dropped but its draw is spent, so the shadow has to loop in the same
    // way.
    while (expected.size() < 4) {
      const std::int32_t value = shadow.GenRange(0, 10);
      if (std::find(expected.begin(), expected.end(), value) == expected.end()) expected.push_back(value);
    }
    EXPECT_EQ(drawn, expected) << round;
  }

  eng::Random::InitState(5);
  const auto fromEngine = DeterministicRandomUtil::GetRandomIndex(6, 6, nullptr);
  ASSERT_TRUE(fromEngine);
  EXPECT_EQ(fromEngine->size(), 6u);
  // A count of 0 is a valid request: the result holds an empty list, unlike the refused request
  // above.
  EXPECT_TRUE(DeterministicRandomUtil::GetRandomIndex(4, 0, nullptr)->empty());
}

}  // namespace
