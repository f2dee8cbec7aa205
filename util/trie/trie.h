#pragma once
// A tree of key parts: a key is cut at the separator into parts, each part one level of the tree. A key is present
// when its chain of parts exists from the root, so the first whole parts of an inserted key are present too.
//
// Every operation walks the tree with its own work list, never by recursion, so a key of any depth that Insert
// accepts can be searched, deleted, written, read back and destroyed without exhausting the stack.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace GameLib {

class TrieNode {
 public:
  using ChildMap = std::map<std::string, std::unique_ptr<TrieNode>, std::less<>>;

  TrieNode() = default;
  TrieNode(const TrieNode&) = delete;
  TrieNode& operator=(const TrieNode&) = delete;
  TrieNode(TrieNode&&) = default;
  TrieNode& operator=(TrieNode&&) = default;
  // Tears the subtree down level by level.
  ~TrieNode();

  ChildMap& Children() { return children_; }
  const ChildMap& Children() const { return children_; }

 private:
  ChildMap children_;
};

// What Deserialize throws: text that is not JSON, or JSON that is not a tree's form. The tree is then unchanged.
class TrieJsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Trie {
 public:
  explicit Trie(char splitKey) : splitKey_(splitKey) {}

  char splitKey() const { return splitKey_; }
  const TrieNode& root() const { return root_; }

  // Every occurrence of the separator cuts; empty parts stay ('a&' gives 'a' and '').
  std::vector<std::string> Cut(std::string_view path) const;

  void Insert(std::string_view path);
  void Insert(const std::vector<std::string>& parts);
  bool Search(std::string_view path) const;
  // Removes the key's last node and then each ancestor left childless, unless the last node has children. True
  // only when every node of the key went and the root is left empty.
  bool Delete(std::string_view path);

  // {"Children": {part: node, ...}} per node, two spaces of indentation per level.
  std::string Serialize() const;
  // Replaces the root's children with those of the text; the empty text gives an empty tree. Members other than
  // "Children" are ignored. Throws TrieJsonError before changing anything.
  void Deserialize(std::string_view json);

 private:
  TrieNode root_;
  char splitKey_;
};

}  // namespace GameLib
