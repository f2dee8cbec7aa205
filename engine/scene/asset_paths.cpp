#include "engine/scene/asset_paths.h"

#include <SDL.h>

#include <optional>
#include <system_error>

#include "engine/core/reset_hooks.h"

namespace eng {
namespace {

std::optional<std::filesystem::path>& overrideRoot() {
  static std::optional<std::filesystem::path> root;
  return root;
}

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return exe.parent_path();
  // Platforms without /proc (Android, macOS) answer through SDL.
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
  }
  return std::filesystem::current_path(error);
}

const bool registered = [] {
  RegisterResetHook([] { AssetPaths::ResetForTests(); });
  return true;
}();

}  // namespace

std::filesystem::path AssetPaths::Root() {
  if (overrideRoot()) return *overrideRoot();
  static const std::filesystem::path beside = ExecutableFolder() / "assets";
  return beside;
}

void AssetPaths::SetRoot(std::filesystem::path root) { overrideRoot() = std::move(root); }

void AssetPaths::ResetForTests() { overrideRoot().reset(); }

}  // namespace eng
