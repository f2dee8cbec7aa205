/*
 * Tests a tree whose keys are split into parts at a separator, one level per part. The search,
 * delete and bad-text tests are tables of cases run through one parameterised body each, while the
 * other tests build the tree they need by hand. Whole trees are compared through their JSON text,
 * so a difference at any level shows. The depth tests send keys of up to hundreds of thousands of
 * parts through insert, lookup, delete, parsing and destruction.
 */
#include "util/trie/trie.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/case_name.h"

namespace GameLib {
namespace {

using Keys = std::vector<std::string>;

// Fixes '&' as the separator, so "a&b" becomes a node "a" with a child "b". Keys go in one after
// another, and shared leading parts share their nodes.
Trie Make(const Keys& keys) {
  Trie trie('&');
  for (const std::string& key : keys) trie.Insert(key);
  return trie;
}

struct SearchCase {
  const char* name;
  // All of these are inserted before key is looked up.
  Keys inserted;
  std::string key;
  bool found;
};

class TrieSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(TrieSearch, FollowsWholePartsFromTheRoot) {
  const SearchCase& c = GetParam();
  EXPECT_EQ(Make(c.inserted).Search(c.key), c.found);
}

// A key is found when its parts form a path from the root, even if it was never inserted itself:
// "a" is found after "a&b". An empty key is one empty part, so it needs an empty child under the
// root, which inserting "" or "&x" makes. In the same way "a&" means "a" followed by an empty
// part.
INSTANTIATE_TEST_SUITE_P(
    Table, TrieSearch,
    ::testing::Values(SearchCase{"inserted key", {"a&b"}, "a&b", true},
                      SearchCase{"first whole part", {"a&b"}, "a", true},
                      SearchCase{"longer than inserted", {"a&b"}, "a&b&c", false},
                      SearchCase{"later part alone", {"a&b"}, "b", false},
                      SearchCase{"empty key without empty first part", {"a&b"}, "", false},
                      SearchCase{"part prefix is not a part", {"a&b"}, "a&bc", false},
                      SearchCase{"trailing separator not inserted", {"a&b"}, "a&", false},
                      SearchCase{"trailing separator inserted", {"a&"}, "a&", true},
                      SearchCase{"parent of trailing separator", {"a&"}, "a", true},
                      SearchCase{"empty key inserted", {""}, "", true},
                      SearchCase{"empty first part inserted", {"&x"}, "", true},
                      SearchCase{"empty middle part", {"a&&b"}, "a&&b", true},
                      SearchCase{"parts are case sensitive", {"Card"}, "card", false}),
    testsupport::CaseName{});

// A text with n separators gives n + 1 parts, so the result holds at least one: "a&&b" has two
// separators and three parts, and "" gives a single empty part.
TEST(Trie, CutKeepsEmptyParts) {
  const Trie trie('&');
  EXPECT_EQ(trie.Cut("a&&b"), (Keys{"a", "", "b"}));
  EXPECT_EQ(trie.Cut("a&"), (Keys{"a", ""}));
  EXPECT_EQ(trie.Cut("&"), (Keys{"", ""}));
  EXPECT_EQ(trie.Cut(""), (Keys{""}));
}

TEST(Trie, InsertOfPartsMatchesInsertOfTheJoinedKey) {
  Trie byParts('&');
  // The last, empty part stands for the separator that ends "Card&7&"; without it the tree would
  // lack the lowest node.
  byParts.Insert(Keys{"Card", "7", ""});
  EXPECT_EQ(byParts.Serialize(), Make({"Card&7&"}).Serialize());
}

struct DeleteCase {
  const char* name;
  Keys inserted;
  std::string key;
  // What Delete must return. In the table it is true just where the tree ends up empty, so false
  // does not mean that nothing was removed.
  bool answer;
  Keys presentAfter;
  // Keys that must not be found afterwards, whether deleted, pruned along with a child, or absent
  // from the start.
  Keys goneAfter;
};

class TrieDelete : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(TrieDelete, RemovesFromTheLeafUpward) {
  const DeleteCase& c = GetParam();
  Trie trie = Make(c.inserted);
  EXPECT_EQ(trie.Delete(c.key), c.answer);
  for (const std::string& key : c.presentAfter) EXPECT_TRUE(trie.Search(key)) << key;
  for (const std::string& key : c.goneAfter) EXPECT_FALSE(trie.Search(key)) << key;
}

// Deleting "a&b&c" beside "a&d" removes "c", then "b", which has become childless, and stops at
// "a", which still leads to "d". Deleting "a" while "a&b" exists changes nothing, because only a
// node without children can go.
INSTANTIATE_TEST_SUITE_P(
    Table, TrieDelete,
    ::testing::Values(DeleteCase{"sibling kept", {"a&b", "a&c"}, "a&b", false, {"a", "a&c"}, {"a&b"}},
                      DeleteCase{"only key", {"a&b"}, "a&b", true, {}, {"a", "a&b"}},
                      DeleteCase{"prefix of a longer key", {"a&b"}, "a", false, {"a", "a&b"}, {}},
                      DeleteCase{"absent key", {"a&b"}, "a&x", false, {"a&b"}, {"a&x"}},
                      DeleteCase{"stops at a shared ancestor", {"a&b&c", "a&d"}, "a&b&c", false, {"a&d"}, {"a&b"}},
                      DeleteCase{"other top-level key left", {"a", "b"}, "a", false, {"b"}, {"a"}}),
    testsupport::CaseName{});

TEST(TrieJson, WritesTheTwoSpaceLayout) {
  // A node without children is written with "{}" on the same line, with no line break between the
  // braces.
  EXPECT_EQ(Trie('&').Serialize(), "{\n  \"Children\": {}\n}");
  EXPECT_EQ(Make({"a&b"}).Serialize(),
            "{\n"
            "  \"Children\": {\n"
            "    \"a\": {\n"
            "      \"Children\": {\n"
            "        \"b\": {\n"
            "          \"Children\": {}\n"
            "        }\n"
            "      }\n"
            "    }\n"
            "  }\n"
            "}");
}

// The library parses the text and writes it again with an indent of 2. Its objects keep their keys
// sorted, so equality also demands sorted children and the same escapes for quote, backslash and
// tab, with the two UTF-8 bytes of the last key left as they are.
TEST(TrieJson, WritesWhatTheLibraryDumpWrites) {
  const Trie trie = Make({"a&b", "a&c&d", "x", "quote\"&back\\slash", "", "tab\t&\xc3\xa9"});
  const std::string written = trie.Serialize();
  EXPECT_EQ(written, nlohmann::json::parse(written).dump(2));
}

TEST(TrieJson, RoundTripsThroughDeserialize) {
  const Trie original = Make({"a&b", "a&c&d", "x&", "&y", "Card&7&"});
  Trie copy('&');
  // Present before reading, to prove that Deserialize replaces the old tree and does not merge
  // into it.
  copy.Insert("stale");
  copy.Deserialize(original.Serialize());
  EXPECT_EQ(copy.Serialize(), original.Serialize());
  EXPECT_FALSE(copy.Search("stale"));
  EXPECT_TRUE(copy.Search("Card&7&"));
}

TEST(TrieJson, EmptyTextGivesAnEmptyTree) {
  Trie trie = Make({"a"});
  // Only a text of no length counts as an empty tree; a single space is rejected in the bad-text
  // table.
  trie.Deserialize("");
  EXPECT_TRUE(trie.root().Children().empty());
}

TEST(TrieJson, IgnoresOtherMembersWhateverTheyHold) {
  Trie trie('&');
  // The 5 under the inner "Children" would be an error in a node, but here it lies inside a
  // skipped member and must not be checked.
  trie.Deserialize(R"({"x": [1, {"Children": 5}], "Children": {"a": {"note": null}}, "y": "z"})");
  EXPECT_TRUE(trie.Search("a"));
  EXPECT_TRUE(trie.root().Children().at("a")->Children().empty());
}

struct BadJsonCase {
  const char* name;
  std::string text;
};

class TrieBadJson : public ::testing::TestWithParam<BadJsonCase> {};

// The tree must survive a failed read untouched, so a reader cannot change it until the whole text
// has been accepted.
TEST_P(TrieBadJson, ThrowsAndLeavesTheTreeUnchanged) {
  Trie trie = Make({"kept&here"});
  const std::string before = trie.Serialize();
  EXPECT_THROW(trie.Deserialize(GetParam().text), TrieJsonError);
  EXPECT_EQ(trie.Serialize(), before);
}

// The first cases are not valid JSON texts, the others are valid but of the wrong shape. In the
// last one the fault appears only after "a" has been read, which would expose a tree replaced
// piece by piece.
INSTANTIATE_TEST_SUITE_P(
    Table, TrieBadJson,
    ::testing::Values(BadJsonCase{"not json", "{\"Children\": "}, BadJsonCase{"whitespace only", " "},
                      BadJsonCase{"trailing text", "{} {}"},
                      BadJsonCase{"invalid utf8 in a part", "{\"Children\": {\"\xff\": {}}}"},
                      BadJsonCase{"root is an array", "[]"}, BadJsonCase{"root is a number", "3"},
                      BadJsonCase{"children is a string", R"({"Children": "a"})"},
                      BadJsonCase{"children is null", R"({"Children": null})"},
                      BadJsonCase{"children is an array", R"({"Children": []})"},
                      BadJsonCase{"child is a number", R"({"Children": {"a": 1}})"},
                      BadJsonCase{"deep child is null", R"({"Children": {"a": {"Children": {"b": null}}}})"}),
    testsupport::CaseName{});

// Gives depth parts "p" and a final "end": DeepKey(2) is "p&p&end", three parts.
std::string DeepKey(int depth) {
  std::string key;
  for (int i = 0; i < depth; ++i) key += "p&";
  return key + "end";
}

// Far deeper than a call stack could recurse through; destruction happens as `trie` goes out of scope.
TEST(TrieDepth, InsertSearchDeleteAndDestroyAVeryDeepKey) {
  const std::string key = DeepKey(200000);
  Trie trie('&');
  trie.Insert(key);
  trie.Insert(key + "&more");
  EXPECT_TRUE(trie.Search(key));
  // False, since "end" still has the child "more" and so nothing can be removed.
  EXPECT_FALSE(trie.Delete(key));
  // Each ancestor becomes childless in turn, so the pruning climbs the whole chain and empties the
  // tree.
  EXPECT_TRUE(trie.Delete(key + "&more"));
  // Put back so that the destructor has a deep chain to take down.
  trie.Insert(key);
}

TEST(TrieDepth, ReadsAVeryDeepCompactText) {
  constexpr int kDepth = 200000;
  std::string json;
  // Each round opens two objects, the node and its "Children", which is why the closing loop adds
  // two braces per level.
  for (int i = 0; i < kDepth; ++i) json += R"({"Children":{"p":)";
  json += R"({"Children":{}})";
  for (int i = 0; i < kDepth; ++i) json += "}}";
  Trie trie('&');
  trie.Deserialize(json);
  std::string key = DeepKey(kDepth);
  // Cuts the final "&end", for which the text has no node: at depth 2, "p&p&end" is cut to 3
  // characters, "p&p".
  key.resize(2 * kDepth - 1);  // kDepth parts "p"
  EXPECT_TRUE(trie.Search(key));
  EXPECT_FALSE(trie.Search(key + "&p"));
}

// The indented form grows with the square of the depth, so this depth keeps the text small.
TEST(TrieDepth, WritesAndReadsBackADeepKey) {
  const std::string key = DeepKey(2000);
  Trie trie('&');
  trie.Insert(key);
  Trie copy('&');
  copy.Deserialize(trie.Serialize());
  EXPECT_TRUE(copy.Search(key));
}

}  // namespace
}  // namespace GameLib
