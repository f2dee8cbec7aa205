// The key tree's JSON reader, as the red-point module reads the stored tree: any text either becomes a tree that
// writes and reads back to itself, or is refused with the tree left as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/trie/trie.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  GameLib::Trie trie('&');
  trie.Insert("kept&before");
  const std::string before = trie.Serialize();
  try {
    trie.Deserialize(text);
  } catch (const GameLib::TrieJsonError&) {
    if (trie.Serialize() != before) __builtin_trap();
    return 0;
  }
  const std::string written = trie.Serialize();
  GameLib::Trie again('&');
  again.Deserialize(written);
  if (again.Serialize() != written) __builtin_trap();
  return 0;
}
