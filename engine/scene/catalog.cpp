/*
 * Reads the JSON list of asset addresses into a checked Catalog and keeps one per engine. Current
 * compares the asset root with the one last read and, when they differ or nothing is cached, reads
 * the file and passes it through Parse. Parse stops at the first problem it finds with an
 * AssetError naming the file, so a Catalog it returns has passed its checks. Lookups then go
 * through PathOf.
 */
#include "engine/scene/catalog.h"

#include <filesystem>
#include <memory>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/scene/asset_error.h"
#include "engine/scene/asset_file.h"
#include "engine/scene/asset_paths.h"
#include "engine/scene/json_text.h"

namespace eng {
namespace {

// The current engine's catalog, read from its asset root: a service.
struct CachedCatalog {
  std::filesystem::path root;
  std::unique_ptr<Catalog> catalog;
};

CachedCatalog& cache() { return Engine::Current().Service<CachedCatalog>(); }

// Judges the text of the path alone, without looking at the disk. "scenes/hall.json" passes;
// "/hall.json" and "scenes/../hall.json" are refused, the latter although it would end inside the
// root.
bool StaysInsideRoot(const std::filesystem::path& path) {
  if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  for (const auto& part : path) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

Catalog Catalog::Parse(std::string_view text, std::string_view fileName) {
  const nlohmann::json document = ParseJsonText(text, fileName);
  const auto fail = [&](std::string_view problem) { throw AssetError(fmt::format("{}: {}", fileName, problem)); };
  if (!document.is_object()) fail(fmt::format("expected an object at the top, got {}", document.type_name()));
  Catalog catalog;
  for (const auto& item : document.items()) {
    const std::string& key = item.key();
    const nlohmann::json& value = item.value();
    if (key == "startScene") {
      if (!value.is_string()) fail(fmt::format("startScene: expected a string, got {}", value.type_name()));
      catalog.startScene_ = value.get<std::string>();
    } else if (key == "assets") {
      if (!value.is_object()) fail(fmt::format("assets: expected an object, got {}", value.type_name()));
      for (const auto& asset : value.items()) {
        if (asset.key().empty()) fail("assets: an address cannot be empty");
        if (!asset.value().is_string() || asset.value().get_ref<const std::string&>().empty()) {
          fail(fmt::format("assets.{}: expected a file path, got {}", asset.key(), JsonExcerpt(asset.value())));
        }
        const std::string& path = asset.value().get_ref<const std::string&>();
        if (!StaysInsideRoot(path)) {
          fail(fmt::format("assets.{}: '{}' is not a path inside the asset folder", asset.key(), path));
        }
        catalog.assets_.emplace(asset.key(), path);
      }
    } else {
      fail(fmt::format("unknown key '{}'", key));
    }
  }
  // Waits until the loop is done, so the order of the two keys does not matter; an empty
  // startScene needs no entry.
  if (!catalog.startScene_.empty() && !catalog.PathOf(catalog.startScene_)) {
    fail(fmt::format("startScene '{}' is not an address listed in assets", catalog.startScene_));
  }
  return catalog;
}

const Catalog& Catalog::Current() {
  CachedCatalog& cached = cache();
  const std::filesystem::path root = AssetPaths::Root();
  if (!cached.catalog || cached.root != root) {
    // Dropped before the read: if reading or parsing throws, nothing stale stays behind and the
    // next call tries again. References from earlier calls end here.
    cached.catalog.reset();
    const std::string text = ReadAssetFile(root / kFileName, kFileName);
    cached.catalog = std::make_unique<Catalog>(Parse(text, kFileName));
    cached.root = root;
  }
  return *cached.catalog;
}

void Catalog::ResetForTests() { cache() = CachedCatalog{}; }

// The pointer leads into the map, so it must not outlive this Catalog.
const std::string* Catalog::PathOf(std::string_view address) const {
  const auto it = assets_.find(address);
  return it == assets_.end() ? nullptr : &it->second;
}

}  // namespace eng
