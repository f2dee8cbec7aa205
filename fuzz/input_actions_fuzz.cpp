// Fuzzes the action asset reader: any text must give an asset or an error message, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/input_action_asset_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const eng::InputActionAssetParse parsed = eng::ParseInputActionAsset(text);
  // Exactly one of the two outcomes.
  if (parsed.ok() == !parsed.error.empty()) __builtin_trap();
  return 0;
}
