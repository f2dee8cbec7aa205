#include "util/trie/trie_json.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace GameLib {
namespace {

constexpr std::string_view kChildren = "Children";

void Indent(std::string& out, std::size_t width) { out.append(width, ' '); }

// A JSON string literal; bytes that are not UTF-8 become U+FFFD rather than failing the whole write.
void Quote(std::string& out, const std::string& text) {
  out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

struct WriteFrame {
  TrieNode::ChildMap::const_iterator next;
  TrieNode::ChildMap::const_iterator end;
  std::size_t indent;  // of the node's own braces
  bool started = false;
};

// Writes the node up to its children; a node with children is left open on the stack.
void OpenNode(std::string& out, const TrieNode& node, std::size_t indent, std::vector<WriteFrame>& open) {
  out += "{\n";
  Indent(out, indent + 2);
  out += "\"Children\": ";
  if (node.Children().empty()) {
    out += "{}\n";
    Indent(out, indent);
    out += '}';
    return;
  }
  out += "{\n";
  open.push_back({node.Children().begin(), node.Children().end(), indent, false});
}

// nlohmann's SAX events in, nodes out. A node is an object whose "Children" member (when present) is an object of
// nodes; any other member is skipped whatever it holds. Anything else is the wrong shape.
class TreeReader : public nlohmann::json::json_sax_t {
 public:
  explicit TreeReader(TrieNode& root) : expected_{&root, Expect::Node} {}

  bool null() override { return Scalar(); }
  bool boolean(bool) override { return Scalar(); }
  bool number_integer(number_integer_t) override { return Scalar(); }
  bool number_unsigned(number_unsigned_t) override { return Scalar(); }
  bool number_float(number_float_t, const string_t&) override { return Scalar(); }
  bool string(string_t&) override { return Scalar(); }
  bool binary(binary_t&) override { return Scalar(); }

  bool start_object(std::size_t) override {
    const Slot slot = Next();
    switch (slot.expect) {
      case Expect::Node:
        open_.push_back({slot.node, Scope::Node});
        break;
      case Expect::Children:
        slot.node->Children().clear();  // a repeated "Children" member replaces the earlier one
        open_.push_back({slot.node, Scope::Children});
        break;
      case Expect::Ignored:
        open_.push_back({nullptr, Scope::Skipped});
        break;
    }
    return true;
  }
  bool end_object() override {
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override {
    if (Next().expect != Expect::Ignored) WrongShape("an array");
    open_.push_back({nullptr, Scope::Skipped});
    return true;
  }
  bool end_array() override {
    open_.pop_back();
    return true;
  }
  bool key(string_t& name) override {
    const Open& scope = open_.back();
    if (scope.scope == Scope::Node) {
      expected_ = {scope.node, name == kChildren ? Expect::Children : Expect::Ignored};
    } else if (scope.scope == Scope::Children) {
      std::unique_ptr<TrieNode>& child = scope.node->Children()[name];
      child = std::make_unique<TrieNode>();  // a repeated part keeps its last subtree
      expected_ = {child.get(), Expect::Node};
    }
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
    throw TrieJsonError(error.what());
  }

 private:
  enum class Expect : std::uint8_t { Node, Children, Ignored };
  enum class Scope : std::uint8_t { Node, Children, Skipped };
  struct Slot {
    TrieNode* node;
    Expect expect;
  };
  struct Open {
    TrieNode* node;
    Scope scope;
  };

  // What the value now starting must be: inside skipped values everything is skipped.
  Slot Next() const {
    if (!open_.empty() && open_.back().scope == Scope::Skipped) return {nullptr, Expect::Ignored};
    return expected_;
  }
  bool Scalar() {
    if (Next().expect != Expect::Ignored) WrongShape("a value that is not an object");
    return true;
  }
  [[noreturn]] static void WrongShape(const char* found) {
    throw TrieJsonError(std::string("key tree JSON: expected a node object, found ") + found);
  }

  Slot expected_;
  std::vector<Open> open_;
};

}  // namespace

std::string WriteTrieJson(const TrieNode& root) {
  std::string out;
  std::vector<WriteFrame> open;
  OpenNode(out, root, 0, open);
  while (!open.empty()) {
    WriteFrame& frame = open.back();
    if (frame.next == frame.end) {
      const std::size_t indent = frame.indent;
      open.pop_back();
      out += '\n';
      Indent(out, indent + 2);
      out += "}\n";
      Indent(out, indent);
      out += '}';
      continue;
    }
    if (frame.started) out += ",\n";
    frame.started = true;
    const auto& [part, child] = *frame.next++;
    const std::size_t childIndent = frame.indent + 4;
    Indent(out, childIndent);
    Quote(out, part);
    out += ": ";
    OpenNode(out, *child, childIndent, open);  // may grow `open`: `frame` is not used after this
  }
  return out;
}

void ReadTrieJson(std::string_view json, TrieNode& into) {
  TreeReader reader(into);
  nlohmann::json::sax_parse(json, &reader);
}

}  // namespace GameLib
