// Typed configuration objects (JSON resources with a "$type" tag).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/scene/asset_error.h"
#include "engine/scene/config_object.h"
#include "fuzz_types.h"

// Registers the fuzz types before parsing, so that a tag naming Settings can reach its field
// loaders. An AssetError is an expected refusal; other exceptions escape to the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzztypes::Prepare();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    (void)eng::ParseConfigObject(text, "fuzz.json");
  } catch (const eng::AssetError&) {
  }
  return 0;
}
