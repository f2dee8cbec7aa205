// Prefab and scene files: parsing, then building the tree in a headless engine and taking it down again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/scene/asset_error.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_data.h"
#include "fuzz_types.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzztypes::Prepare();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const eng::PrefabData prefab = eng::ParsePrefab(text, "fuzz.json");
    eng::Engine engine;
    for (eng::GameObject* root : eng::InstantiateRoots(prefab)) eng::DestroyImmediate(root);
  } catch (const eng::AssetError&) {
  }
  return 0;
}
