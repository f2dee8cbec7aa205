#pragma once
// A button prompt for one action: the sprite of the control the current device uses for it, else the action's
// binding text for the device's group, else nothing (hidden). It redraws whenever the device type changes while
// it is enabled.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "input/input_action_type.h"
#include "input/input_config.h"
#include "input/input_device_type.h"

namespace InputNs {

class InputActionTip : public eng::Behaviour {
 public:
  // The device types the prompt shows for; 0 never shows.
  InputDeviceType targetDevice{};
  // As in the action asset.
  std::string actionName;
  eng::Ref<eng::CanvasGroup> canvasGroup;
  eng::Ref<InputConfig> config;
  eng::Ref<eng::Transform> spriteRoot;
  eng::Ref<eng::Image> spriteImg;
  eng::Ref<eng::Transform> stringRoot;
  eng::Ref<eng::Text> stringText;
  eng::Ref<eng::Text> extraStringText;
  std::string extraString;
  // Used in place of the current device type when not 0.
  InputDeviceType overrideDevice{};

  void RefreshTip();
  // Shows or hides the whole prompt until the next refresh.
  void SetDisplay(bool display);
  // Refreshes at once, enabled or not.
  void SetExtraText(const std::string& text);
  // Refreshes only while the prompt is active and enabled.
  void SetActionType(InputActionType actionType);

  template <class V>
  void Visit(V& v) {
    v("targetDevice", targetDevice);
    v("actionName", actionName);
    v("canvasGroup", canvasGroup);
    v("config", config);
    v("spriteRoot", spriteRoot);
    v("spriteImg", spriteImg);
    v("stringRoot", stringRoot);
    v("stringText", stringText);
    v("extraStringText", extraStringText);
    v("extraString", extraString);
    v("overrideDevice", overrideDevice);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Asks the layout above the prompt to be redone once the prompt has its new size.
  void QueueParentLayoutRebuild();
};

}  // namespace InputNs
