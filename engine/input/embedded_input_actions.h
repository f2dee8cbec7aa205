#pragma once
// The program's action asset, assets/InputActions.json, compiled in at build time.
#include <string_view>

namespace eng {

std::string_view EmbeddedInputActionsJson();

}  // namespace eng
