#pragma once
// Typed configuration objects: JSON resources whose "$type" names a registered type; the other keys are its
// fields, read through the type's Visit (nested records included).
//   {"$type": "LevelConfig", "name": "hall", "waves": [{"count": 3}]}
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/type_names.h"
#include "engine/scene/field_codecs.h"

namespace eng {

class ConfigObject : public Object {
 public:
  ~ConfigObject() override = default;

 protected:
  ConfigObject() = default;
};

struct ConfigObjectType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<ConfigObject>()> create;
  void (*load)(ConfigObject& target, const nlohmann::json& fields, FieldLoadContext& context) = nullptr;
};

class ConfigObjectRegistry {
 public:
  // Same rules as the component registry: re-registering the same pair does nothing, clashes throw logic_error.
  template <class T>
  static void Register(std::string name) {
    static_assert(std::is_base_of_v<ConfigObject, T>, "a configuration type derives from ConfigObject");
    static_assert(VisitableRecord<T>, "a configuration type has template <class V> void Visit(V&)");
    ConfigObjectType entry;
    entry.name = std::move(name);
    entry.type = typeid(T);
    entry.create = [] { return std::unique_ptr<ConfigObject>(new T()); };
    entry.load = [](ConfigObject& target, const nlohmann::json& fields, FieldLoadContext& context) {
      LoadFields(static_cast<T&>(target), fields, context, {"$type"});
    };
    if (ShortTypeName<T>() != entry.name) RegisterTypeName<T>(entry.name, FullTypeName<T>());
    Add(std::move(entry));
  }

  static const ConfigObjectType* Find(std::string_view name);

 private:
  static void Add(ConfigObjectType entry);
};

inline constexpr std::string_view kConfigTypeKey = "$type";

// Throws AssetError naming the file and the problem. Safe on any input.
std::unique_ptr<ConfigObject> ParseConfigObject(std::string_view text, std::string_view fileName);
std::unique_ptr<ConfigObject> ParseConfigObjectJson(const nlohmann::json& document, std::string_view fileName);

}  // namespace eng
