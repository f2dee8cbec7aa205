/*
 * Checks the random helpers and the lazy Filter. RandomBool, single-element GetRandom and WashList
 * draw from the shared eng::Random, so a test can reset that source, record raw draws, reset again
 * and expect the helper to replay them. GenerateRandomNumbers leaves the shared source alone, so
 * it is judged by properties over many rounds, such as distinct values and both ends appearing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <ranges>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "util/game_util.h"

namespace {

using eng::Random;
using GameLib::GameUtil;

// Takes a copy, so the caller's order survives for later checks.
std::vector<int> Sorted(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  return values;
}

class GameUtilRandom : public ::testing::Test {
 protected:
  // Puts the shared source back to its starting point, so the draws don't depend on which tests
  // ran before.
  void SetUp() override { Random::ResetForTests(); }
};

TEST_F(GameUtilRandom, RandomBoolIsTrueForADrawOfZero) {
  std::vector<bool> expected;
  // The upper bound of Range is excluded, so the draw is 0 or 1, and 0 stands for true.
  for (int i = 0; i < 50; ++i) expected.push_back(Random::Range(0, 2) == 0);
  Random::ResetForTests();
  std::vector<bool> actual;
  for (int i = 0; i < 50; ++i) actual.push_back(GameUtil::RandomBool());
  EXPECT_EQ(actual, expected);
  // Makes sure the sample holds both results, since matching the recorded draws would prove little
  // if they were all alike.
  EXPECT_NE(std::count(actual.begin(), actual.end(), true), 0);
  EXPECT_NE(std::count(actual.begin(), actual.end(), false), 0);
}

TEST_F(GameUtilRandom, GetRandomPicksByTheSharedSourceOrGivesTheDefault) {
  // An empty list is no error: the result is the element type's default, here 0, then an empty
  // string, then a null pointer.
  EXPECT_EQ(GameUtil::GetRandom(std::vector<int>{}), 0);
  EXPECT_EQ(GameUtil::GetRandom(std::vector<std::string>{}), "");
  EXPECT_EQ(GameUtil::GetRandom(std::vector<const char*>{}), nullptr);

  const std::vector<int> list{10, 20, 30, 40};
  std::vector<int> expected;
  // Each pick must cost exactly one draw over the list's size; an extra draw would shift all later
  // picks.
  for (int i = 0; i < 20; ++i) expected.push_back(list[static_cast<size_t>(Random::Range(0, 4))]);
  Random::ResetForTests();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(GameUtil::GetRandom(list), expected[static_cast<size_t>(i)]);
}

TEST_F(GameUtilRandom, GenerateRandomNumbersDrawsDistinctValuesFromTheClosedRange) {
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    // Two distinct values out of 0 to 3, with the bound 3 itself among them.
    const std::vector<int> numbers = GameUtil::GenerateRandomNumbers(3, 2);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_NE(numbers[0], numbers[1]);
    seen.insert(numbers.begin(), numbers.end());
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3})) << "both ends are drawn";

  EXPECT_EQ(Sorted(GameUtil::GenerateRandomNumbers(4, 4)).size(), 4u);
  EXPECT_TRUE(GameUtil::GenerateRandomNumbers(5, 0).empty());
  // A negative count is treated like zero and not refused.
  EXPECT_TRUE(GameUtil::GenerateRandomNumbers(5, -2).empty());
}

TEST_F(GameUtilRandom, GenerateRandomNumbersRejectsMoreValuesThanTheRangeBound) {
  try {
    // The range 0 to 2 does hold three values, but the count is checked against the bound 2, so
    // asking for 3 is refused.
    GameUtil::GenerateRandomNumbers(2, 3);
    FAIL() << "expected an argument error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "m should be less than or equal to n");
  }
}

TEST_F(GameUtilRandom, GenerateRandomNumbersLeavesTheSharedSourceAndDoesNotRepeat) {
  // The wide range makes two equal results by chance practically impossible.
  const std::vector<int> first = GameUtil::GenerateRandomNumbers(1000000, 8);
  const std::vector<int> second = GameUtil::GenerateRandomNumbers(1000000, 8);
  EXPECT_NE(first, second);
  // This equals the first draw after SetUp's reset only if the two calls above took nothing from
  // the shared source.
  const int next = Random::Range(0, 1000000);
  Random::ResetForTests();
  EXPECT_EQ(Random::Range(0, 1000000), next) << "the shared stream was not advanced";
}

TEST_F(GameUtilRandom, GetRandomCountReturnsDistinctElementsInRandomOrder) {
  const std::vector<int> list{1, 2, 3, 4, 5};
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 100; ++i) {
    const std::vector<int> picked = GameUtil::GetRandom(list, 5);
    // All five elements are asked for, so a repeated pick would push another one out and show up
    // here.
    EXPECT_EQ(Sorted(picked), list);
    orders.insert(picked);
  }
  EXPECT_GT(orders.size(), 1u);
  EXPECT_TRUE(GameUtil::GetRandom(list, 0).empty());
}

TEST_F(GameUtilRandom, GetRandomCountStaysInsideTheList) {
  // A single element leaves 0 as the only valid index; repeating the call gives an end index that
  // is one too far the chance to show.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(GameUtil::GetRandom(std::vector<int>{42}, 1), std::vector<int>{42});
}

TEST_F(GameUtilRandom, GetRandomCountPicksAmongElementsThatSatisfyTheCondition) {
  const std::vector<int> list{1, 2, 3, 4, 5, 6};
  const auto even = [](const int& v) { return v % 2 == 0; };
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Sorted(GameUtil::GetRandom(list, 3, even)), (std::vector<int>{2, 4, 6}));
  // The list has six elements but only three are even, so 4 is too many even though it is below
  // the list's size.
  EXPECT_THROW(GameUtil::GetRandom(list, 4, even), std::invalid_argument) << "the count is checked after filtering";
  try {
    GameUtil::GetRandom(list, 7);
    FAIL() << "expected an argument error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "m should be less than or equal to n");
  }
}

TEST_F(GameUtilRandom, FilterIsLazyAndWalksTheSourceAgainEachTime) {
  std::vector<int> list{1, 2, 3, 4};
  int tested = 0;
  auto evens = GameUtil::Filter(list, [&](const int& v) {
    ++tested;
    return v % 2 == 0;
  });
  static_assert(std::ranges::input_range<decltype(evens)>);
  // Building the filter tests nothing; the condition runs only while the result is walked.
  EXPECT_EQ(tested, 0);

  std::vector<int> seen;
  for (int v : evens) seen.push_back(v);
  EXPECT_EQ(seen, (std::vector<int>{2, 4}));

  // Both changes may move the vector's storage, so the filter must ask the list for its beginning
  // on each walk and not keep old iterators.
  list.push_back(6);
  list.insert(list.begin(), 0);
  tested = 0;
  seen.clear();
  std::ranges::copy(evens, std::back_inserter(seen));
  EXPECT_EQ(seen, (std::vector<int>{0, 2, 4, 6}));
  EXPECT_EQ(tested, 6) << "each element is tested once per enumeration";
}

TEST_F(GameUtilRandom, WashListShufflesInPlaceFromTheSharedSource) {
  std::map<std::vector<int>, int> orders;
  // With six possible orders, 600 rounds give about 100 each if the shuffle is even. The source
  // was reset in SetUp, so the outcome is the same on each run.
  for (int i = 0; i < 600; ++i) {
    std::vector<int> list{1, 2, 3};
    GameUtil::WashList(list);
    ++orders[list];
  }
  EXPECT_EQ(orders.size(), 6u) << "every order of three elements occurs";
  for (const auto& [order, count] : orders) EXPECT_EQ(Sorted(order), (std::vector<int>{1, 2, 3}));

  std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> b = a;
  // Equal lists shuffled from the same starting point must end alike, which would fail if WashList
  // drew from a source the reset does not reach.
  Random::ResetForTests();
  GameUtil::WashList(a);
  Random::ResetForTests();
  GameUtil::WashList(b);
  EXPECT_EQ(a, b);

  std::vector<int> single{9};
  GameUtil::WashList(single);
  EXPECT_EQ(single, std::vector<int>{9});
}

}  // namespace
