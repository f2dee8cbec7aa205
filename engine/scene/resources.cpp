/*
 * Finds named files under Resources/, loads them as text or as configuration objects, and keeps
 * the results in caches that belong to the current engine. FindText and FindConfig follow the same
 * path: look in the cache, locate the file, read it, store the object and return a plain pointer
 * to it. Only successes are stored, so a name that failed is looked up on disk again at the next
 * call.
 */
#include "engine/scene/resources.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/engine.h"
#include "engine/scene/asset_error.h"
#include "engine/scene/asset_file.h"
#include "engine/scene/asset_paths.h"
#include "engine/scene/json_text.h"

namespace eng {
namespace {

// The order is the preference: if both a .json and a .txt file exist for a name, Locate returns
// the .json one.
constexpr std::string_view kExtensions[] = {".json", ".txt", ".xml"};

// The current engine's loaded resources: a service.
struct Caches {
  // std::less<> lets find() take a string_view without building a string. The maps are separate,
  // so one name can be loaded both as text and as a configuration.
  std::map<std::string, std::unique_ptr<TextAsset>, std::less<>> texts;
  std::map<std::string, std::unique_ptr<ConfigObject>, std::less<>> configs;
};

Caches& caches() { return Engine::Current().Service<Caches>(); }

struct ResourceFile {
  std::filesystem::path path;
  std::string fileName;  // relative to the asset root, for messages
  std::string_view extension;
};

std::optional<ResourceFile> Locate(std::string_view name) {
  for (std::string_view extension : kExtensions) {
    const std::string relative = fmt::format("Resources/{}{}", name, extension);
    const std::filesystem::path path = AssetPaths::Root() / relative;
    // With the error_code overload, a path that cannot be examined counts as absent and the next
    // extension is tried, instead of an exception being thrown.
    std::error_code error;
    if (std::filesystem::exists(path, error)) return ResourceFile{path, relative, extension};
  }
  return std::nullopt;
}

// "GameDatas/uiconfigs" gives "uiconfigs".
std::string LeafName(std::string_view name) { return std::filesystem::path(std::string(name)).filename().string(); }

void ReportMissing(std::string_view name, bool log) {
  if (log) Log::ErrorF("Resources: '{}' not found (looked for Resources/{}.json, .txt and .xml)", name, name);
}

}  // namespace

ResourceResult<TextAsset> Resources::FindText(std::string_view name, bool logEveryFailure) {
  Caches& c = caches();
  if (const auto it = c.texts.find(name); it != c.texts.end()) return {it->second.get(), ResourceStatus::Found};
  const std::optional<ResourceFile> file = Locate(name);
  if (!file) {
    ReportMissing(name, logEveryFailure);
    return {nullptr, ResourceStatus::Missing};
  }
  try {
    auto text = std::make_unique<TextAsset>(LeafName(name), ReadAssetFile(file->path, file->fileName));
    // Taken before the move, which leaves `text` empty. The cache owns the object, so callers must
    // not delete it.
    TextAsset* raw = text.get();
    c.texts.emplace(std::string(name), std::move(text));
    return {raw, ResourceStatus::Found};
  } catch (const AssetError& e) {
    // Logged whatever logEveryFailure says, as a broken file is a fault in the data and not an
    // ordinary miss.
    Log::Error(e.what());
    return {nullptr, ResourceStatus::Malformed};
  }
}

ResourceResult<ConfigObject> Resources::FindConfig(std::string_view name, bool logEveryFailure) {
  Caches& c = caches();
  if (const auto it = c.configs.find(name); it != c.configs.end()) return {it->second.get(), ResourceStatus::Found};
  const std::optional<ResourceFile> file = Locate(name);
  if (!file) {
    ReportMissing(name, logEveryFailure);
    return {nullptr, ResourceStatus::Missing};
  }
  const auto wrongType = [&] {
    if (logEveryFailure) Log::ErrorF("Resources: '{}' is a text resource, not a configuration object", name);
    return ResourceResult<ConfigObject>{nullptr, ResourceStatus::WrongType};
  };
  // A .txt or .xml file is never a configuration, so it is turned away without being read.
  if (file->extension != ".json") return wrongType();
  try {
    const nlohmann::json document = ParseJsonText(ReadAssetFile(file->path, file->fileName), file->fileName);
    // Valid JSON without the type tag is an ordinary text resource, hence WrongType and not
    // Malformed.
    if (!document.is_object() || !document.contains(kConfigTypeKey)) return wrongType();
    std::unique_ptr<ConfigObject> object = ParseConfigObjectJson(document, file->fileName);
    object->SetName(LeafName(name));
    ConfigObject* raw = object.get();
    c.configs.emplace(std::string(name), std::move(object));
    return {raw, ResourceStatus::Found};
  } catch (const AssetError& e) {
    Log::Error(e.what());
    return {nullptr, ResourceStatus::Malformed};
  }
}

// typeid on the reference gives the object's actual type, not Object. The object stays cached, so
// asking for the right type later succeeds without reading the file again.
void Resources::ReportWrongType(std::string_view name, const Object& found, std::string_view wanted, bool log) {
  if (log) Log::ErrorF("Resources: '{}' is of type {}, not {}", name, ShortTypeName(typeid(found)), wanted);
}

// Destroys the cached objects, so pointers returned by earlier loads must not be used afterwards.
void Resources::ResetForTests() {
  caches().texts.clear();
  caches().configs.clear();
}

}  // namespace eng
