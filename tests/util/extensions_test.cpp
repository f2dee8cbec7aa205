/*
 * Checks small helpers for lists, dictionaries, floats and vectors, each on local data without a
 * fixture. Much of it fixes where comparison is exact and where it is tolerant: AddIfNotExist,
 * ArrayEqual and IsValueZero accept no difference, while IsClose takes a margin. The list helpers
 * are also held to their order of work, such as checking arguments before the first change.
 */
#include "util/extensions.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using eng::Vector2;
using eng::Vector3;
using GameLib::Extensions;

// The smallest float above zero, used to probe comparisons at the tightest possible distance.
constexpr float kDenormMin = std::numeric_limits<float>::denorm_min();

TEST(Extensions, AddIfNotExistComparesExactly) {
  std::vector<std::string> names{"a"};
  Extensions::AddIfNotExist(names, "a");
  Extensions::AddIfNotExist(names, "b");
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));

  std::vector<Vector2> points{{0, 0}};
  Extensions::AddIfNotExist(points, Vector2(1e-6f, 0));  // within Vector2's == tolerance, but another value
  EXPECT_EQ(points.size(), 2u);
}

TEST(Extensions, ArrayEqual) {
  const std::vector<int> a{1, 2, 3}, same{1, 2, 3}, shorter{1, 2}, other{1, 2, 4};
  // The arguments are pointers, so a list may be absent: two absent lists are equal, an absent and
  // a present one are not. The type is spelled out because nullptr gives nothing to deduce it
  // from.
  EXPECT_TRUE(Extensions::ArrayEqual<int>(nullptr, nullptr));
  EXPECT_FALSE(Extensions::ArrayEqual<int>(nullptr, &a));
  EXPECT_FALSE(Extensions::ArrayEqual(&a, nullptr));
  EXPECT_TRUE(Extensions::ArrayEqual(&a, &same));
  // The shorter list is a prefix of the other, so only the length tells them apart. Both argument
  // orders are tried.
  EXPECT_FALSE(Extensions::ArrayEqual(&a, &shorter));
  EXPECT_FALSE(Extensions::ArrayEqual(&shorter, &a));
  EXPECT_FALSE(Extensions::ArrayEqual(&a, &other));

  const std::vector<Vector2> p{{1, 2}}, exact{{1, 2}}, close{{1, 2.000001f}};
  EXPECT_TRUE(Extensions::ArrayEqual(&p, &exact));
  EXPECT_FALSE(Extensions::ArrayEqual(&p, &close)) << "2D vectors compare both components exactly";
}

TEST(Extensions, SetDicValueOverwritesOrAdds) {
  std::map<std::string, int> ordered{{"a", 1}};
  Extensions::SetDicValue(ordered, "a", 2);
  Extensions::SetDicValue(ordered, "b", 3);
  EXPECT_EQ(ordered, (std::map<std::string, int>{{"a", 2}, {"b", 3}}));

  std::unordered_map<int, std::string> hashed;
  Extensions::SetDicValue(hashed, 1, "x");
  Extensions::SetDicValue(hashed, 1, "y");
  EXPECT_EQ(hashed, (std::unordered_map<int, std::string>{{1, "y"}}));
}

TEST(Extensions, MoveElementReinsertsIntoTheShortenedList) {
  struct Case {
    int from, to;
    std::vector<char> expected;
  };
  // The target index counts after the element is taken out. For 0 to 2, removing 'a' leaves b, c,
  // and inserting at 2 appends it, giving b, c, a.
  const std::vector<Case> cases = {
      {0, 2, {'b', 'c', 'a'}}, {2, 0, {'c', 'a', 'b'}}, {0, 1, {'b', 'a', 'c'}}, {1, 1, {'a', 'b', 'c'}},
  };
  for (const Case& c : cases) {
    std::vector<char> list{'a', 'b', 'c'};
    Extensions::MoveElement(&list, c.from, c.to);
    EXPECT_EQ(list, c.expected) << c.from << " -> " << c.to;
  }
}

TEST(Extensions, MoveElementChecksEverythingBeforeChanging) {
  struct Case {
    int from, to;
    const char* parameter;
  };
  // Valid indexes are 0 to 2 for both parameters, so 3 is refused even as a target. In the last
  // case both are wrong and the error names fromIndex, which shows that it is checked first and
  // that equal indexes are not waved through.
  const std::vector<Case> cases = {
      {-1, 0, "'fromIndex'"}, {3, 0, "'fromIndex'"}, {0, 3, "'toIndex'"}, {0, -1, "'toIndex'"}, {5, 5, "'fromIndex'"},
  };
  for (const Case& c : cases) {
    std::vector<char> list{'a', 'b', 'c'};
    try {
      Extensions::MoveElement(&list, c.from, c.to);
      ADD_FAILURE() << "no error for " << c.from << " -> " << c.to;
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find(c.parameter), std::string::npos) << e.what();
    }
    // The list must be whole after an error; an element taken out before toIndex was checked would
    // be lost.
    EXPECT_EQ(list, (std::vector<char>{'a', 'b', 'c'}));
  }
  try {
    // A null list is a different error type from a bad index.
    Extensions::MoveElement<char>(nullptr, 0, 0);
    ADD_FAILURE() << "no error for a null list";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("'list'"), std::string::npos) << e.what();
  }
}

TEST(Extensions, RemoveIfWalksFromTheBack) {
  std::vector<int> list{1, 2, 3, 4, 5};
  std::vector<int> visited;
  // Going backwards, an erase shifts only elements that were already tested, so none is skipped or
  // tested twice.
  Extensions::RemoveIf(list, [&](int v) {
    visited.push_back(v);
    return v % 2 == 1;
  });
  EXPECT_EQ(list, (std::vector<int>{2, 4}));
  EXPECT_EQ(visited, (std::vector<int>{5, 4, 3, 2, 1}));
}

TEST(Extensions, IsValueZeroOnlyForZero) {
  EXPECT_TRUE(Extensions::IsValueZero(0.0f));
  EXPECT_TRUE(Extensions::IsValueZero(-0.0f));
  // There is no tolerance: even the smallest float counts as a value, while negative zero is still
  // zero.
  EXPECT_FALSE(Extensions::IsValueZero(kDenormMin));
  EXPECT_FALSE(Extensions::IsValueZero(-1e-30f));
  EXPECT_EQ(Extensions::Abs(-2.5f), 2.5f);
}

TEST(Extensions, IsCloseToleratesUpToTheMistake) {
  struct Case {
    float a, b, mistake;
    bool close;
  };
  // The limit itself is included: 1 and 1.5 are close for 0.5. A negative margin does not refuse
  // everything but acts like the smallest float, so equal values and a distance of kDenormMin pass
  // and twice that fails.
  const std::vector<Case> cases = {
      {1, 1.5f, -3, false}, {1, 1, -3, true},       {1, 1.5f, 0.5f, true},        {1, 1.6f, 0.5f, false},
      {0, kDenormMin, -1, true}, {0, 2 * kDenormMin, -1, false}, {-2, 2, 4, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Extensions::IsClose(c.a, c.b, c.mistake), c.close) << c.a << " " << c.b << " " << c.mistake;
  }
  EXPECT_TRUE(Extensions::IsClose(Vector2(1, 1), Vector2(1.1f, 0.9f), 0.2f));
  // The x values differ by 0.1, but the 0.3 on y alone exceeds the margin of 0.2.
  EXPECT_FALSE(Extensions::IsClose(Vector2(1, 1), Vector2(1.1f, 1.3f), 0.2f));
  EXPECT_TRUE(Extensions::IsClose(Vector3(1, 2, 3), Vector3(1, 2, 3), -1));
  EXPECT_FALSE(Extensions::IsClose(Vector3(1, 2, 3), Vector3(1, 2, 3.5f), 0.2f)) << "z counts too";
}

}  // namespace
