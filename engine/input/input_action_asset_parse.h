#pragma once
// Reads an action asset's JSON text. Pure: no devices, no logging; every defect is reported, never undefined.
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/input_action_asset_data.h"

namespace eng {

struct InputActionAssetParse {
  std::optional<InputActionAssetData> asset;  // set on success
  std::string error;                          // on failure: where and what, e.g. `maps[0].bindings[3].path: ...`

  bool ok() const { return asset.has_value(); }
};

// Required: the top-level object with "maps"; per map "name"; per action "name" and "type"; per binding "path" and
// "action"; per control scheme "name"; per scheme device "devicePath". Every other key of the asset format may be
// left out (empty text, false, empty list); keys outside the format are ignored. Present keys must have their type.
// Checked beyond types: action types, expected control types, unique map and action names (ignoring case),
// bindings naming an action of their map, composite kinds "Dpad" and "2DVector" with parts "up", "down", "left",
// "right" that follow their composite and name its action, path syntax, and empty processors and interactions
// (none are supported).
InputActionAssetParse ParseInputActionAsset(std::string_view json);

// Whether an expected control type is one the system knows.
bool IsKnownExpectedControlType(std::string_view type);

}  // namespace eng
