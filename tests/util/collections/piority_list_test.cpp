/*
 * Checks a list kept in ascending order of priority, where a binary search decides the place among
 * equal priorities, so they do not keep insertion order. Items can be reached by position in the
 * whole list or by priority plus a position within it. The two differ on failure: a bad priority
 * or inner index throws, while a bad overall position logs an error and gives the default.
 */
#include "util/collections/piority_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/headless_fixture.h"
#include "util/collections/throws_with.h"

namespace {

using collectionstest::ThrowsWith;
using GameLib::PiorityList;

// Items named after their priority and their place of insertion, so the list's order reads at a glance.
PiorityList<std::string> Build(const std::vector<int>& priorities) {
  PiorityList<std::string> list;
  for (std::size_t i = 0; i < priorities.size(); ++i) {
    // The letter is the place in the input, so Build({1, 4, 1}) adds "1a", "4b" and "1c" in that
    // order.
    list.Add(std::to_string(priorities[i]) + static_cast<char>('a' + i), priorities[i]);
  }
  return list;
}

std::vector<std::string> Items(const PiorityList<std::string>& list) { return {list.begin(), list.end()}; }

struct InsertCase {
  std::string name;
  std::vector<int> before;
  int priority;
  std::vector<std::string> after;
};

class PiorityListInsert : public ::testing::TestWithParam<InsertCase> {};

TEST_P(PiorityListInsert, LandsWhereTheBinarySearchMeetsItsPriority) {
  const InsertCase& c = GetParam();
  PiorityList<std::string> list = Build(c.before);
  // On meeting an equal priority, x takes that item's index and moves it back. Without one, x
  // lands between its neighbours, as 2 does between 1 and 3.
  list.Add("x", c.priority);
  EXPECT_EQ(Items(list), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PiorityListInsert,
    ::testing::Values(
        // Building [1, 2, 2, 2, 3] already put each later 2 in front of the earlier ones. The search then meets
        // index 2 first: x becomes the second item of priority 2.
        InsertCase{"middle_of_a_run", {1, 2, 2, 2, 3}, 2, {"1a", "2d", "x", "2c", "2b", "3e"}},
        InsertCase{"into_empty", {}, 4, {"x"}},
        InsertCase{"above_all", {1, 3}, 7, {"1a", "3b", "x"}},
        InsertCase{"below_all", {1, 3}, 0, {"x", "1a", "3b"}},
        InsertCase{"in_front_of_a_single_equal", {5}, 5, {"x", "5a"}},
        InsertCase{"between_two_priorities", {1, 3}, 2, {"1a", "x", "3b"}}),
    testsupport::CaseName{});

TEST(PiorityList, CountsAndGetsWithinEachPriority) {
  PiorityList<std::string> list = Build({1, 4, 1});
  EXPECT_EQ(list.Count(1), 2);
  EXPECT_EQ(list.Count(4), 1);
  EXPECT_EQ(list.Count(3), 0);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.TotalCount(), 3);
  EXPECT_EQ(list.Get(4, 0), "4b");
  // The list reads "1c", "1a", "4b", so the first item of priority 4 is also the item at position
  // 2.
  EXPECT_EQ(list.Get(4, 0), list.Get(2));
  EXPECT_TRUE(ThrowsWith<std::out_of_range>([&] { list.Get(3, 0); }, "Priority does not exist."));
  // The index counts within the priority: two items have priority 1, so 0 and 1 are valid and 2 is
  // not, although the whole list holds three.
  EXPECT_TRUE(ThrowsWith<std::out_of_range>([&] { list.Get(1, 2); }, "Index out of range."));
  EXPECT_TRUE(ThrowsWith<std::out_of_range>([&] { list.Get(1, -1); }, "Index out of range."));
}

TEST(PiorityList, RemovalsRebuildTheIndex) {
  PiorityList<std::string> list = Build({1, 2, 3});
  list.Add("dup", 3);
  list.Add("dup", 1);

  // Item and priority must both match. The list is now "dup", "1a", "2b", "dup", "3c", with no
  // "dup" of priority 2.
  EXPECT_FALSE(list.Remove(std::string("dup"), 2));
  EXPECT_TRUE(list.Remove(std::string("dup"), 3));
  EXPECT_EQ(Items(list), (std::vector<std::string>{"dup", "1a", "2b", "3c"}));
  // "3c" was second within priority 3 until "dup" left, so the lookup by priority must follow the
  // removal.
  EXPECT_EQ(list.Get(3, 0), "3c");

  EXPECT_TRUE(list.Remove(std::string("dup")));  // the first in list order, of any priority
  EXPECT_EQ(list.Count(1), 1);
  EXPECT_FALSE(list.Contains("dup"));

  // An int argument is a position, not a priority: this removes "2b", the second item, and leaves
  // "1a" of priority 1 alone.
  EXPECT_TRUE(list.Remove(1));
  EXPECT_EQ(Items(list), (std::vector<std::string>{"1a", "3c"}));
  EXPECT_EQ(list.Count(2), 0);
  EXPECT_EQ(list.Get(3, 0), "3c");

  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Count(1), 0);
}

class PiorityListMiss : public testsupport::HeadlessTest {};

TEST_F(PiorityListMiss, IndexOutsideTheListLogsAndGivesTheDefault) {
  PiorityList<std::string> list = Build({1, 2});
  // Both sides of the valid range 0 to 1 are tried: the count itself and a negative index.
  for (int index : {2, -1}) {
    ClearLogs();
    EXPECT_EQ(list.Get(index), "");
    EXPECT_EQ(Errors(), (std::vector<std::string>{"no item"}));
    EXPECT_FALSE(list.Remove(index));
  }
  EXPECT_EQ(list.Count(), 2);
}

}  // namespace
