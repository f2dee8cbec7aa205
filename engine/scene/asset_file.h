#pragma once
// Reading an asset's bytes, with errors that name the file as the catalog knows it.
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// Throws AssetError "<fileName>: cannot read (...)".
std::string ReadAssetFile(const std::filesystem::path& file, std::string_view fileName);

}  // namespace eng
