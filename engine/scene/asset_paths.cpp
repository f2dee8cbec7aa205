#include "engine/scene/asset_paths.h"

#include <SDL.h>

#include <optional>
#include <system_error>

#include "engine/core/engine.h"

namespace eng {
namespace {

// The current engine's choice of root, when a test made one: a service.
struct ChosenRoot {
  std::optional<std::filesystem::path> root;
};

std::optional<std::filesystem::path>& overrideRoot() { return Engine::Current().Service<ChosenRoot>().root; }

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

}  // namespace

std::filesystem::path AssetPaths::Root() {
  if (overrideRoot()) return *overrideRoot();
  // The executable does not move while it runs.
  static const std::filesystem::path beside = ExecutableFolder() / "assets";
  return beside;
}

void AssetPaths::SetRoot(std::filesystem::path root) { overrideRoot() = std::move(root); }

void AssetPaths::ResetForTests() { overrideRoot().reset(); }

}  // namespace eng
