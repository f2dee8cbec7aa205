#pragma once
// The key tree's JSON form, written and read with explicit work lists (the nesting is as deep as the longest key).
#include <string>
#include <string_view>

#include "util/trie/trie.h"

namespace GameLib {

// The layout of nlohmann's dump(2): one member per line, an empty object as {}.
std::string WriteTrieJson(const TrieNode& root);
// Fills `into` (expected empty) from the text; throws TrieJsonError for invalid JSON or JSON of another shape.
void ReadTrieJson(std::string_view json, TrieNode& into);

}  // namespace GameLib
