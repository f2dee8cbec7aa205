#pragma once
// Maps the type names used in scene files to component factories and the field visitors of each type.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/type_names.h"
#include "engine/scene/callback_list_codec.h"
#include "engine/scene/field_codecs.h"

namespace eng {

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  // The component's JSON object: its fields inline beside "type" (and "enabled" for behaviours).
  void (*load)(Component& target, const nlohmann::json& fields, FieldLoadContext& context) = nullptr;
  void (*clone)(const Component& source, Component& target, const FieldCloneContext& context) = nullptr;
  nlohmann::json (*dump)(const Component& source, const FieldDumpContext& context) = nullptr;
};

class ComponentRegistry {
 public:
  // `name` is the type's short name in files; it also becomes the type's short name in the type-name table when
  // that differs. Registering the same type under the same name again does nothing; a name or type already taken
  // otherwise is a programming error (std::logic_error).
  template <class T>
  static void Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "a registered component derives from Component");
    static_assert(VisitableRecord<T>, "a registered component has template <class V> void Visit(V&)");
    ComponentType entry;
    entry.name = std::move(name);
    entry.type = typeid(T);
    entry.create = [] { return std::unique_ptr<Component>(new T()); };
    entry.load = [](Component& target, const nlohmann::json& fields, FieldLoadContext& context) {
      LoadFields(static_cast<T&>(target), fields, context, {"type", "enabled"});
    };
    entry.clone = [](const Component& source, Component& target, const FieldCloneContext& context) {
      CloneFields(static_cast<const T&>(source), static_cast<T&>(target), context);
    };
    entry.dump = [](const Component& source, const FieldDumpContext& context) {
      return DumpFields(static_cast<const T&>(source), context);
    };
    if (ShortTypeName<T>() != entry.name) RegisterTypeName<T>(entry.name, FullTypeName<T>());
    Add(std::move(entry));
  }

  static const ComponentType* Find(std::string_view name);
  static const ComponentType* Find(std::type_index type);

 private:
  static void Add(ComponentType entry);
};

}  // namespace eng
