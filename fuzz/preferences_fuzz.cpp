// The preferences store's file: read at the first access, its values taken as each kind, then rewritten (with the
// damaged original kept aside) by a change.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = [] {
    eng::Log::SetEcho(false);
    eng::Log::SetSink([](const eng::LogRecord&) {});
    const auto path = std::filesystem::temp_directory_path() / ("lumenfold-prefs-fuzz-" + std::to_string(::getpid()));
    eng::Files::OverridePersistentDataPath(path);
    return path;
  }();
  {
    std::ofstream out(folder / "prefs.json", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  eng::PlayerPrefs::ResetForTests();
  for (const char* key : {"AssetLoaderRuntimeDataPath", "volume", "", "a"}) {
    (void)eng::PlayerPrefs::HasKey(key);
    (void)eng::PlayerPrefs::GetInt(key, -1);
    (void)eng::PlayerPrefs::GetFloat(key, -1.0f);
    (void)eng::PlayerPrefs::GetString(key, "none");
  }
  eng::PlayerPrefs::DeleteKey("AssetLoaderRuntimeDataPath");
  eng::PlayerPrefs::SetInt("volume", 3);
  return 0;
}
