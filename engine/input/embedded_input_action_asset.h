#pragma once
// Fresh action assets made from the program's own asset (embedded_input_actions.h). Its text is parsed once, at the
// first call: the UI's navigation and the game's input each make their own asset from it at boot.
#include <memory>

#include "engine/input/input_action_asset.h"

namespace eng {

// Throws InputActionAssetError when the embedded text does not parse (every call, with the same message).
std::unique_ptr<InputActionAsset> MakeEmbeddedInputActionAsset();

}  // namespace eng
