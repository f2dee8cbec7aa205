/*
 * Stores keys as chains of map entries, one per part. The operations that take a key as text cut
 * it with Cut and walk down from root_, while the JSON functions do the writing and reading. Nodes
 * carry no end-of-key mark.
 */
#include "util/trie/trie.h"

#include <utility>

#include "util/trie/trie_json.h"

namespace GameLib {

TrieNode::~TrieNode() {
  // Children are moved out onto a work list before their owners go, so no destructor reaches deeper than one level.
  std::vector<std::unique_ptr<TrieNode>> pending;
  for (auto& [part, child] : children_) pending.push_back(std::move(child));
  children_.clear();
  while (!pending.empty()) {
    std::unique_ptr<TrieNode> node = std::move(pending.back());
    pending.pop_back();
    for (auto& [part, child] : node->children_) pending.push_back(std::move(child));
    // Needed before node is destroyed: its own destructor would otherwise queue the null owners
    // left here and dereference them.
    node->children_.clear();
  }
}

std::vector<std::string> Trie::Cut(std::string_view path) const {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = path.find(splitKey_); at != std::string_view::npos; at = path.find(splitKey_, start)) {
    parts.emplace_back(path.substr(start, at - start));
    start = at + 1;
  }
  // The tail after the last separator is a part too, so an empty path gives one empty part, not
  // none.
  parts.emplace_back(path.substr(start));
  return parts;
}

void Trie::Insert(std::string_view path) { Insert(Cut(path)); }

void Trie::Insert(const std::vector<std::string>& parts) {
  TrieNode* node = &root_;
  for (const std::string& part : parts) {
    // operator[] adds a null slot for a new part; an existing child keeps its subtree.
    std::unique_ptr<TrieNode>& child = node->Children()[part];
    if (!child) child = std::make_unique<TrieNode>();
    node = child.get();
  }
}

bool Trie::Search(std::string_view path) const {
  const TrieNode* node = &root_;
  for (const std::string& part : Cut(path)) {
    const auto it = node->Children().find(part);
    if (it == node->Children().end()) return false;
    node = it->second.get();
  }
  return true;
}

bool Trie::Delete(std::string_view path) {
  const std::vector<std::string> parts = Cut(path);
  // chain[i] is the node at which part i is looked up; the key's last node comes last.
  std::vector<TrieNode*> chain{&root_};
  for (const std::string& part : parts) {
    const auto it = chain.back()->Children().find(part);
    if (it == chain.back()->Children().end()) return false;
    chain.push_back(it->second.get());
  }
  bool removable = chain.back()->Children().empty();
  // Climbs until a node still has other children: with "a&b" and "a&c" stored, deleting "a&b"
  // erases b, then stops at a and returns false.
  for (std::size_t i = parts.size(); i-- > 0 && removable;) {
    chain[i]->Children().erase(parts[i]);
    removable = chain[i]->Children().empty();
  }
  return removable;
}

std::string Trie::Serialize() const { return WriteTrieJson(root_); }

void Trie::Deserialize(std::string_view json) {
  if (json.empty()) {
    root_.Children().clear();
    return;
  }
  // Parsing into a separate tree keeps root_ intact if ReadTrieJson throws partway.
  TrieNode parsed;
  ReadTrieJson(json, parsed);
  root_.Children() = std::move(parsed.Children());
}

}  // namespace GameLib
