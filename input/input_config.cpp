/*
 * Finds a prompt sprite in two steps: the device flags choose a table, then the first entry with
 * exactly the given path supplies the sprite.
 */
#include "input/input_config.h"

#include <algorithm>

namespace InputNs {

const std::vector<InputConfig::JoystickInputTipMap>& InputConfig::TableFor(InputDeviceType inputDeviceType) const {
  // The order decides for mixed flags: keyboard and mouse together with PlayStation reads the
  // keyboard table.
  if (HasAnyFlag(inputDeviceType, InputDeviceType::KeyboardMouse)) return keyboardMouseMaps;
  if (HasAnyFlag(inputDeviceType, InputDeviceType::PlayStation)) return psMaps;
  if (HasAnyFlag(inputDeviceType, InputDeviceType::Switch)) return switchMaps;
  return xboxMaps;
}

eng::Sprite* InputConfig::GetTip(std::string_view path, InputDeviceType inputDeviceType) const {
  return GetSpriteFormTarget(path, TableFor(inputDeviceType));
}

eng::Sprite* InputConfig::GetSpriteFormTarget(std::string_view path, const std::vector<JoystickInputTipMap>& target) {
  const auto found = std::ranges::find(target, path, &JoystickInputTipMap::displayName);
  // Also null when the entry exists but its sprite reference is empty.
  return found == target.end() ? nullptr : found->tip.get();
}

}  // namespace InputNs
