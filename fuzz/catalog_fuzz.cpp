// The asset catalog file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/scene/asset_error.h"
#include "engine/scene/catalog.h"

// Parses the input as a catalog and asks for its start scene. An AssetError counts as a normal
// refusal; any other exception escapes to the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const eng::Catalog catalog = eng::Catalog::Parse(text, "catalog.json");
    (void)catalog.startScene();
  } catch (const eng::AssetError&) {
  }
  return 0;
}
