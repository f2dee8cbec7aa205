#pragma once
// The prompt sprite tables: one per pad family and one for keyboard and mouse, each keyed by control path.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/scene/config_object.h"
#include "input/input_device_type.h"

namespace InputNs {

class InputConfig : public eng::ConfigObject {
 public:
  struct JoystickInputTipMap {
    // A control path, compared exactly with the path the input system reports ("/Keyboard/k").
    std::string displayName;
    eng::Ref<eng::Sprite> tip;

    template <class V>
    void Visit(V& v) {
      v("displayName", displayName);
      v("tip", tip);
    }
  };

  std::vector<JoystickInputTipMap> xboxMaps;
  std::vector<JoystickInputTipMap> psMaps;
  std::vector<JoystickInputTipMap> switchMaps;
  std::vector<JoystickInputTipMap> keyboardMouseMaps;

  // The table goes by the first bit found of keyboard and mouse, PlayStation, Switch; anything else (Xbox, touch,
  // no device) reads the Xbox table. Null when the table has no entry for the path.
  eng::Sprite* GetTip(std::string_view path, InputDeviceType inputDeviceType) const;
  const std::vector<JoystickInputTipMap>& TableFor(InputDeviceType inputDeviceType) const;
  // The sprite of the first entry for the path.
  static eng::Sprite* GetSpriteFormTarget(std::string_view path, const std::vector<JoystickInputTipMap>& target);

  template <class V>
  void Visit(V& v) {
    v("xboxMaps", xboxMaps);
    v("psMaps", psMaps);
    v("switchMaps", switchMaps);
    v("keyboardMouseMaps", keyboardMouseMaps);
  }
};

}  // namespace InputNs
