#pragma once
// Where the game's data files live: the folder "assets" beside the running executable, unless a test points the
// current engine elsewhere.
#include <filesystem>

namespace eng {

class AssetPaths {
 public:
  static std::filesystem::path Root();
  // Built-in resources loaded by name (Resources::Load).
  static std::filesystem::path ResourcesFolder() { return Root() / "Resources"; }

  static void SetRoot(std::filesystem::path root);
  // Back to the folder beside the executable.
  static void ResetForTests();
};

}  // namespace eng
