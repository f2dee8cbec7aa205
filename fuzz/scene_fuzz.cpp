// The shipped kinds of scene file (levels, UI screens, the start scene) read with the game's own component types:
// parsing, then building the tree in a headless engine, so every field loader and Awake of the game sees the input.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/asset_error.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_data.h"

namespace lumenfold {
void RegisterGameTypes();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    eng::Log::SetEcho(false);
    eng::Log::SetSink([](const eng::LogRecord&) {});
    lumenfold::RegisterGameTypes();
    return true;
  }();
  (void)ready;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const eng::PrefabData scene = eng::ParsePrefab(text, "fuzz.json");
    eng::Engine engine;
    for (eng::GameObject* root : eng::InstantiateRoots(scene)) eng::DestroyImmediate(root);
  } catch (const eng::AssetError&) {
  }
  return 0;
}
