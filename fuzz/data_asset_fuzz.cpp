// Data asset files (textures, sprites, materials, curves, audio clips and mixers): each input is loaded by address as every kind, the way
// scene fields load them, with the input itself standing at that address for any asset it names.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/engine.h"
#include "engine/engine_types.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene/asset_error.h"
#include "engine/scene/asset_loader.h"
#include "engine/scene/asset_paths.h"
#include "engine/scene/curve_asset.h"
#include "fuzz_types.h"

namespace {

const std::filesystem::path& Root() {
  static const std::filesystem::path root = [] {
    fuzztypes::Prepare();
    eng::RegisterEngineTypes();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lumenfold-fuzz-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "catalog.json") << R"({"assets": {"asset": "asset.json"}})";
    static const std::filesystem::path removed = folder;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(removed, ignored);
    });
    return folder;
  }();
  return root;
}

template <class T>
void Load() {
  try {
    (void)eng::AssetLoader::LoadShared<T>("asset");
  } catch (const eng::AssetError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& root = Root();
  std::ofstream(root / "asset.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // An engine per input: the loaded assets go with it.
  eng::Engine engine;
  eng::AssetPaths::SetRoot(root);
  Load<eng::Texture2D>();
  Load<eng::Sprite>();
  Load<eng::Material>();
  Load<eng::CurveAsset>();
  Load<eng::AudioClip>();
  Load<eng::AudioMixer>();
  return 0;
}
