#pragma once
// A prefab or scene file parsed once; instantiating it builds a fresh object tree each time.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/scene/prefab_data.h"

namespace eng {

class PrefabAsset final : public Object {
 public:
  explicit PrefabAsset(PrefabData data);

  // Both throw AssetError naming `fileName` (the path relative to the asset root).
  static std::unique_ptr<PrefabAsset> Parse(std::string_view text, std::string_view fileName);
  static std::unique_ptr<PrefabAsset> LoadFile(const std::filesystem::path& file, std::string_view fileName);

  const PrefabData& data() const { return data_; }
  const std::string& fileName() const { return data_.fileName; }

 private:
  PrefabData data_;
};

}  // namespace eng
