/*
 * Replaces the current scene with one found through the catalog: LoadScene resolves the address,
 * parses the file, unloads the world and then builds the new roots.
 */
#include "engine/scene/scene_loader.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/scene/asset_error.h"
#include "engine/scene/asset_file.h"
#include "engine/scene/asset_paths.h"
#include "engine/scene/catalog.h"
#include "engine/scene/instantiate.h"

namespace eng {

std::vector<GameObject*> SceneLoader::LoadScene(std::string_view address) {
  const std::string* path = Catalog::Current().PathOf(address);
  if (!path) throw AssetError(fmt::format("unknown scene address '{}' (not in {})", address, Catalog::kFileName));
  const PrefabData scene = ParsePrefab(ReadAssetFile(AssetPaths::Root() / *path, *path), *path);
  World& world = Engine::Current().world();
  world.UnloadScene();
  // Field values and references are first checked here, after the unload; a failure destroys the
  // new roots and throws.
  return InstantiateRoots(scene);
}

bool SceneLoader::LoadStartScene() {
  const std::string start = Catalog::Current().startScene();
  if (start.empty()) return false;
  LoadScene(start);
  return true;
}

}  // namespace eng
