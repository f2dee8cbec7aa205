#include "engine/scene/config_object.h"

#include <filesystem>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/scene/asset_error.h"
#include "engine/scene/json_text.h"

namespace eng {
namespace {

// Program configuration, kept across test resets.
struct Registry {
  std::map<std::string, ConfigObjectType, std::less<>> byName;
  std::unordered_map<std::type_index, std::string> nameOfType;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

void ConfigObjectRegistry::Add(ConfigObjectType entry) {
  Registry& r = registry();
  const auto named = r.byName.find(entry.name);
  if (named != r.byName.end() && named->second.type == entry.type) return;
  if (named != r.byName.end()) {
    throw std::logic_error(
        fmt::format("configuration type name '{}' is already registered for another type", entry.name));
  }
  if (const auto typed = r.nameOfType.find(entry.type); typed != r.nameOfType.end()) {
    throw std::logic_error(
        fmt::format("configuration type '{}' is already registered as '{}'", entry.name, typed->second));
  }
  r.nameOfType.emplace(entry.type, entry.name);
  std::string key = entry.name;
  r.byName.emplace(std::move(key), std::move(entry));
}

const ConfigObjectType* ConfigObjectRegistry::Find(std::string_view name) {
  const Registry& r = registry();
  const auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : &it->second;
}

std::unique_ptr<ConfigObject> ParseConfigObjectJson(const nlohmann::json& document, std::string_view fileName) {
  FieldLoadContext context{std::string(fileName), ""};
  if (!document.is_object()) context.Fail(fmt::format("expected an object at the top, got {}", document.type_name()));
  const auto tag = document.find(kConfigTypeKey);
  if (tag == document.end()) context.Fail(fmt::format("no \"{}\" naming the configuration type", kConfigTypeKey));
  if (!tag->is_string()) {
    context.Fail(fmt::format("\"{}\": expected a type name, got {}", kConfigTypeKey, JsonExcerpt(*tag)));
  }
  const std::string& typeName = tag->get_ref<const std::string&>();
  const ConfigObjectType* type = ConfigObjectRegistry::Find(typeName);
  if (!type) context.Fail(fmt::format("unknown configuration type '{}'", typeName));
  std::unique_ptr<ConfigObject> object = type->create();
  object->SetName(std::filesystem::path(std::string(fileName)).stem().string());
  try {
    type->load(*object, document, context);
  } catch (const AssetError&) {
    throw;
  } catch (const std::exception& e) {
    context.Fail(e.what());
  }
  return object;
}

std::unique_ptr<ConfigObject> ParseConfigObject(std::string_view text, std::string_view fileName) {
  return ParseConfigObjectJson(ParseJsonText(text, fileName), fileName);
}

}  // namespace eng
