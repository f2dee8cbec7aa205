/*
 * Turns a JSON document into a typed configuration object. The text form parses and hands over to
 * the document form, which finds the type by its tag, creates an object, names it and lets the
 * type's load fill the fields. A type has to be registered before a file naming it is parsed.
 */
#include "engine/scene/config_object.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/asset_error.h"
#include "engine/scene/json_text.h"
#include "engine/scene/type_registry.h"

namespace eng {
namespace {

TypeRegistry<ConfigObjectType>& registry() {
  static TypeRegistry<ConfigObjectType> instance("configuration type");
  return instance;
}

}  // namespace

void ConfigObjectRegistry::Add(ConfigObjectType entry) { registry().Add(std::move(entry)); }
const ConfigObjectType* ConfigObjectRegistry::Find(std::string_view name) { return registry().Find(name); }

std::unique_ptr<ConfigObject> ParseConfigObjectJson(const nlohmann::json& document, std::string_view fileName) {
  FieldLoadContext context{std::string(fileName), ""};
  if (!document.is_object()) context.Fail(fmt::format("expected an object at the top, got {}", document.type_name()));
  const auto tag = document.find(kConfigTypeKey);
  // These checks rely on Fail not returning, since tag is dereferenced right after them.
  if (tag == document.end()) context.Fail(fmt::format("no \"{}\" naming the configuration type", kConfigTypeKey));
  if (!tag->is_string()) {
    context.Fail(fmt::format("\"{}\": expected a type name, got {}", kConfigTypeKey, JsonExcerpt(*tag)));
  }
  const std::string& typeName = tag->get_ref<const std::string&>();
  const ConfigObjectType* type = ConfigObjectRegistry::Find(typeName);
  if (!type) context.Fail(fmt::format("unknown configuration type '{}'", typeName));
  std::unique_ptr<ConfigObject> object = type->create();
  // The name is the file's stem: "configs/hall.json" gives "hall".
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
