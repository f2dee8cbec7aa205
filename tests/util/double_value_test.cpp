/*
 * Checks a pair type for equality, hashing and its form as scene data. Two pairs are equal only if
 * their element types agree and both elements match exactly, with the first compared before the
 * second. The hash is built from the two element hashes in wrapping 32-bit arithmetic, so equal
 * pairs hash alike. As JSON, the elements are stored under value0 and value1.
 */
#include "util/double_value.h"

#include <gtest/gtest.h>

#include <any>
#include <climits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math/vector2.h"
#include "engine/scene/field_codecs.h"

namespace {

using GameLib::DoubleValue;

// Counts the calls of Counted's operator==. It is shared by the whole file, so a test must zero it
// before use.
int comparisons = 0;
struct Counted {
  int v = 0;
  bool operator==(const Counted& o) const {
    ++comparisons;
    return v == o.v;
  }
};

TEST(DoubleValueTest, EqualPairsAreEqualAndHashAlike) {
  const DoubleValue<std::string, int> a("a", 1), b("a", 1);
  EXPECT_TRUE(a.Equals(b));
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a != b);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_FALSE(a == (DoubleValue<std::string, int>("a", 2)));
  EXPECT_TRUE(a != (DoubleValue<std::string, int>("b", 1)));
}

TEST(DoubleValueTest, ObjectsOfAnotherTypeAreNeverEqual) {
  const DoubleValue<std::string, int> a("a", 1);
  // The contents look the same, but int and long make two different pair types.
  EXPECT_FALSE(a.Equals(DoubleValue<std::string, long>("a", 1)));
  EXPECT_FALSE(a.Equals(std::string("a")));
  EXPECT_FALSE(a.Equals(nullptr));
  // A std::any is opened first: it matches only when it holds exactly this pair type, and an empty
  // one never does.
  EXPECT_TRUE(a.Equals(std::any(DoubleValue<std::string, int>("a", 1))));
  EXPECT_FALSE(a.Equals(std::any(DoubleValue<std::string, long>("a", 1))));
  EXPECT_FALSE(a.Equals(std::any()));
}

TEST(DoubleValueTest, SecondElementIsComparedOnlyAfterTheFirstMatched) {
  comparisons = 0;
  EXPECT_FALSE((DoubleValue<int, Counted>(1, {5})).Equals(DoubleValue<int, Counted>(2, {5})));
  // The first elements, 1 and 2, already differ, so the equal second elements were not looked at.
  EXPECT_EQ(comparisons, 0);
  EXPECT_TRUE((DoubleValue<int, Counted>(1, {5})).Equals(DoubleValue<int, Counted>(1, {5})));
  EXPECT_EQ(comparisons, 1);
}

TEST(DoubleValueTest, EngineVectorsCompareExactly) {
  const DoubleValue<eng::Vector2, int> a({1, 2}, 0), close({1, 2.000001f}, 0);
  EXPECT_FALSE(a == close);
  EXPECT_TRUE(a == (DoubleValue<eng::Vector2, int>({1, 2}, 0)));
}

TEST(DoubleValueTest, HashCodeCombinesTheElementHashes) {
  // The first hash is weighted by 31 and the second added: 16337 + 31 * 1 + 2 = 16370. Swapping
  // the elements therefore changes the result.
  EXPECT_EQ((DoubleValue<int, int>(1, 2)).GetHashCode(), 16370);
  EXPECT_EQ((DoubleValue<int, int>(0, 0)).GetHashCode(), 16337);
  // 31 * INT_MAX wraps to 2147483617, and adding 16337 passes INT_MAX and wraps again to the
  // negative value expected here.
  EXPECT_EQ((DoubleValue<int, int>(INT_MAX, 0)).GetHashCode(), -2147467342) << "wraps in 32 bits";
  const int32_t h = GameLib::StringHashCode("a");
  EXPECT_EQ((DoubleValue<std::string, int>("a", 1)).GetHashCode(),
            eng::WrapAdd(eng::WrapAdd(16337, eng::WrapMul(31, h)), 1));
}

TEST(DoubleValueTest, ListsOfPairsLoadAndDumpAsSceneData) {
  using Pair = DoubleValue<std::string, std::vector<int>>;
  std::vector<Pair> pairs;
  eng::FieldLoadContext context("scene.json", "$.mats");
  eng::FieldCodec<std::vector<Pair>>::Load(
      nlohmann::json::parse(R"([{"value0": "base", "value1": [1, 2]}, {"value0": "light"}])"), pairs, context);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_TRUE(pairs[0] == Pair("base", {1, 2}));
  EXPECT_TRUE(pairs[1] == Pair("light", {})) << "an absent element keeps its default";
  // Dump writes the empty list out, so a loaded file that lacked value1 does not come back word
  // for word.
  EXPECT_EQ(eng::FieldCodec<std::vector<Pair>>::Dump(pairs, eng::FieldDumpContext()),
            nlohmann::json::parse(R"([{"value0": "base", "value1": [1, 2]}, {"value0": "light", "value1": []}])"));
}

}  // namespace
