/*
 * Gives each caller an asset of its own, built from a single parse result that stays in a function
 * static between calls.
 */
#include "engine/input/embedded_input_action_asset.h"

#include "engine/input/embedded_input_actions.h"
#include "engine/input/input_action_asset_parse.h"

namespace eng {

std::unique_ptr<InputActionAsset> MakeEmbeddedInputActionAsset() {
  static const InputActionAssetParse parsed = ParseInputActionAsset(EmbeddedInputActionsJson());
  if (!parsed.ok()) throw InputActionAssetError(parsed.error);
  return std::make_unique<InputActionAsset>(*parsed.asset);
}

}  // namespace eng
