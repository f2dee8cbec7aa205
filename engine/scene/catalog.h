#pragma once
// assets/catalog.json: the addresses the asset loader knows and the files behind them, and the start scene.
//   {"startScene": "<address or empty>", "assets": {"<address>": "<path relative to the asset root>", ...}}
#include <map>
#include <string>
#include <string_view>

namespace eng {

class Catalog {
 public:
  static constexpr std::string_view kFileName = "catalog.json";

  // Throws AssetError naming the file and the problem. Safe on any input.
  static Catalog Parse(std::string_view text, std::string_view fileName = kFileName);
  // The catalog of the current asset root, read on first use and again after the root changes; each engine reads
  // its own. Throws AssetError when the file is missing or malformed.
  static const Catalog& Current();
  // Forgets the current engine's catalog, so that the next Current reads the file again.
  static void ResetForTests();

  // The file of an address, relative to the asset root; null for an unknown address.
  const std::string* PathOf(std::string_view address) const;
  // Empty when the game starts with no scene.
  const std::string& startScene() const { return startScene_; }
  const std::map<std::string, std::string, std::less<>>& assets() const { return assets_; }

 private:
  std::string startScene_;
  std::map<std::string, std::string, std::less<>> assets_;
};

}  // namespace eng
