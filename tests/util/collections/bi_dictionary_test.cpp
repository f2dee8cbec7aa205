/*
 * Checks two dictionaries that reach an entry from two sides: BiDictionary by key or by value,
 * BiKeyDictionary by either of two keys. The rule behind the tests is that both sides stay in
 * step, so a refused add leaves no half entry and a removal frees both sides. Failed lookups and
 * adds go through ThrowsWith, which pins the error type as well as the message.
 */
#include "util/collections/bi_dictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "util/collections/bi_key_dictionary.h"
#include "util/collections/throws_with.h"

namespace {

using collectionstest::ThrowsWith;
using GameLib::BiDictionary;
using GameLib::BiKeyDictionary;
using GameLib::KeyNotFoundError;

TEST(BiDictionary, RefusesARepeatedKeyOrValueAndChangesNothing) {
  BiDictionary<std::string, int> dic;
  dic.Add("a", 1);
  // Key "b" is new, but value 1 already belongs to "a". Values must be as unique as keys, or the
  // way back from value to key would be ambiguous.
  EXPECT_TRUE(ThrowsWith<std::invalid_argument>([&] { dic.Add("b", 1); },
                                                "Key or value already exists in the dictionary."));
  EXPECT_TRUE(ThrowsWith<std::invalid_argument>([&] { dic.Add("a", 2); },
                                                "Key or value already exists in the dictionary."));
  EXPECT_EQ(dic.Count(), 1);
  // Neither the new key of the first refused add nor the new value of the second may stay behind.
  EXPECT_FALSE(dic.ContainsKey("b"));
  EXPECT_FALSE(dic.ContainsValue(2));
  EXPECT_EQ(dic.GetByValue(1), "a");

  const std::map<std::string, int> repeated{{"x", 5}, {"y", 5}};
  // The map's keys differ but both hold 5, so building from a map applies the same uniqueness rule
  // as Add.
  EXPECT_THROW((BiDictionary<std::string, int>{repeated}), std::invalid_argument);
}

TEST(BiDictionary, ReadsAndRemovesInBothDirections) {
  BiDictionary<std::string, int> dic(std::map<std::string, int>{{"a", 1}, {"b", 2}, {"c", 3}});
  int value = 0;
  std::string key;
  EXPECT_TRUE(dic.TryGetValueByKey("b", value));
  EXPECT_EQ(value, 2);
  EXPECT_TRUE(dic.TryGetKeyByValue(3, key));
  EXPECT_EQ(key, "c");
  // The Try form reports a missing key by returning false, where GetByKey throws for the same key.
  EXPECT_FALSE(dic.TryGetValueByKey("z", value));
  EXPECT_TRUE(ThrowsWith<KeyNotFoundError>([&] { dic.GetByKey("z"); }, "Key not found in the dictionary."));
  EXPECT_TRUE(ThrowsWith<KeyNotFoundError>([&] { dic.GetByValue(9); }, "Value not found in the dictionary."));

  EXPECT_TRUE(dic.RemoveByKey("a"));
  EXPECT_FALSE(dic.ContainsValue(1));
  EXPECT_TRUE(dic.RemoveByValue(2));
  EXPECT_FALSE(dic.ContainsKey("b"));
  // Removing something already gone returns false and does not throw. Only "c" with 3 is left by
  // now.
  EXPECT_FALSE(dic.RemoveByKey("a"));
  EXPECT_FALSE(dic.RemoveByValue(2));
  EXPECT_EQ(dic.Count(), 1);
  dic.Add("a", 1);  // both sides were freed
  dic.Clear();
  EXPECT_EQ(dic.Count(), 0);
  EXPECT_FALSE(dic.ContainsValue(3));
}

TEST(BiKeyDictionary, RefusesARepeatedKeyOfEitherKind) {
  BiKeyDictionary<std::string, int, int> dic;
  dic.Add("a", 1, 7);
  // Key2 is new here and key1 is taken; the next add is the reverse. The repeated value 7 is no
  // obstacle, since only keys must be unique.
  EXPECT_TRUE(ThrowsWith<std::invalid_argument>([&] { dic.Add("a", 2, 7); },
                                                "One of the keys already exists in the dictionary."));
  EXPECT_TRUE(ThrowsWith<std::invalid_argument>([&] { dic.Add("b", 1, 7); },
                                                "One of the keys already exists in the dictionary."));
  EXPECT_EQ(dic.Count(), 1);
  EXPECT_FALSE(dic.ContainsKey1("b"));
  EXPECT_FALSE(dic.ContainsKey2(2));
  EXPECT_TRUE(ThrowsWith<KeyNotFoundError>([&] { dic.GetByKey1("b"); }, "Key1 not found in the dictionary."));
  EXPECT_TRUE(ThrowsWith<KeyNotFoundError>([&] { dic.GetByKey2(2); }, "Key2 not found in the dictionary."));
}

// Two entries share the value 7: removing one by either key takes exactly its own partner key, so the other entry
// stays whole and reachable by both of its keys.
TEST(BiKeyDictionary, RemovalTakesThePartnerKeyOfTheSameEntry) {
  for (bool byKey1 : {true, false}) {
    SCOPED_TRACE(byKey1 ? "by key1" : "by key2");
    BiKeyDictionary<std::string, std::string, int> dic;
    dic.Add("b", "x", 7);  // its partner sorts first in the second map
    dic.Add("a", "y", 7);
    // Looking up the partner by the shared value 7 would meet "x" before "y" and damage the entry
    // of "b", so the partner has to come from the entry itself.
    EXPECT_TRUE(byKey1 ? dic.RemoveByKey1("a") : dic.RemoveByKey2("y"));
    EXPECT_FALSE(dic.ContainsKey1("a"));
    EXPECT_FALSE(dic.ContainsKey2("y"));
    EXPECT_EQ(dic.GetByKey1("b"), 7);
    EXPECT_EQ(dic.GetByKey2("x"), 7);
    EXPECT_EQ(dic.Count(), 1);
    EXPECT_FALSE(byKey1 ? dic.RemoveByKey1("a") : dic.RemoveByKey2("y"));
    // This add would throw if either "a" or "y" were still registered on its side.
    dic.Add("a", "y", 8);  // both keys were freed
    dic.Clear();
    EXPECT_FALSE(dic.ContainsKey2("x"));
  }
}

}  // namespace
