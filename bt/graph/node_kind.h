#pragma once
// Node kinds: how to make a node of a kind and read its settings (the fields its Visit lists) from a file. Kinds
// named in graph files are registered once at start-up.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/core/type_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/field_context.h"
#include "engine/scene/field_visitors.h"

namespace NodeGraphNs {

class Node;

// A node's settings: the keys of its JSON object other than those of the graph file itself.
template <class R>
void LoadNodeSettings(R& record, const nlohmann::json& fields, eng::FieldLoadContext& context) {
  eng::LoadFields(record, fields, context, {"id", "kind", "name", "ports"});
}

struct NodeKind {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Node>()> create;
  void (*load)(Node& target, const nlohmann::json& fields, eng::FieldLoadContext& context) = nullptr;

  template <class T>
  static NodeKind Make(std::string name);
  // The kind of T, named after its type's short name when it is first asked for.
  template <class T>
  static const NodeKind& Of() {
    static const NodeKind kind = Make<T>(eng::ShortTypeName<T>());
    return kind;
  }
};

class NodeKindRegistry {
 public:
  // Re-registering the same pair does nothing; clashes throw std::logic_error.
  template <class T>
  static void Register(std::string name) {
    if (eng::ShortTypeName<T>() != name) eng::RegisterTypeName<T>(name, eng::FullTypeName<T>());
    Add(NodeKind::Make<T>(std::move(name)));
  }
  static const NodeKind* Find(std::string_view name);

 private:
  static void Add(const NodeKind& kind);
};

template <class T>
NodeKind NodeKind::Make(std::string name) {
  NodeKind made;
  made.name = std::move(name);
  made.type = typeid(T);
  made.create = [] { return std::unique_ptr<Node>(new T()); };
  made.load = [](Node& target, const nlohmann::json& fields, eng::FieldLoadContext& context) {
    if constexpr (eng::VisitableRecord<T>) {
      LoadNodeSettings(static_cast<T&>(target), fields, context);
    } else {
      struct NoFields {
        void Visit(eng::FieldLoadVisitor&) {}
      } none;
      LoadNodeSettings(none, fields, context);
    }
  };
  return made;
}

}  // namespace NodeGraphNs
