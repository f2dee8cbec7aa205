/*
 * Reads an asset file's bytes, turning both a missing file and a failed read into an AssetError
 * that starts with the given file name.
 */
#include "engine/scene/asset_file.h"

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/scene/asset_error.h"

namespace eng {

std::string ReadAssetFile(const std::filesystem::path& file, std::string_view fileName) {
  if (!Files::Exists(file)) throw AssetError(fmt::format("{}: file not found ({})", fileName, file.string()));
  try {
    return Files::ReadAllBytes(file);
  } catch (const std::exception& e) {
    throw AssetError(fmt::format("{}: cannot read ({})", fileName, e.what()));
  }
}

}  // namespace eng
