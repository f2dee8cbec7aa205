/*
 * Builds a named asset object from prefab text: LoadFile passes the file's text to Parse, whose
 * result the constructor takes over.
 */
#include "engine/scene/prefab_asset.h"

#include "engine/scene/asset_file.h"

namespace eng {

PrefabAsset::PrefabAsset(PrefabData data) : data_(std::move(data)) {
  // Uses data_, since `data` is already moved from.
  SetName(std::filesystem::path(data_.fileName).stem().string());
}

std::unique_ptr<PrefabAsset> PrefabAsset::Parse(std::string_view text, std::string_view fileName) {
  return std::make_unique<PrefabAsset>(ParsePrefab(text, fileName));
}

std::unique_ptr<PrefabAsset> PrefabAsset::LoadFile(const std::filesystem::path& file, std::string_view fileName) {
  return Parse(ReadAssetFile(file, fileName), fileName);
}

}  // namespace eng
