#pragma once
// The game's binding source: a list of bindings from scene data that it registers with the routing module as a
// stacked or additive source, and optionally one button prompt per binding, either in a fixed parent or in a
// parent it makes on the UI's free layer over a world object.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "input/i_input_controller.h"
#include "input/input_action_tip.h"
#include "input/input_event_desc.h"

namespace InputNs {

class InputRegisterHelper : public eng::Behaviour, public IInputController {
 public:
  // Follow the component's enabled state: registered while enabled.
  bool acitveEnable = false;
  bool isStack = true;
  std::vector<InputEventDesc> inputEventDescs;
  // Registering spawns prompts, unregistering hides or removes them.
  bool showInputTip = false;
  // The fixed prompt parent, used when gameSpace is off.
  eng::Ref<eng::Transform> tipParent;
  // The template of the parent made on the free layer when gameSpace is on.
  eng::Ref<eng::GameObject> uiParent;
  eng::Ref<InputActionTip> tipPrefab;
  // The world object the made parent is placed over, once.
  eng::Ref<eng::GameObject> traceTarget;
  bool gameSpace = false;
  // The parent made by the last prompt spawn in gameSpace mode.
  eng::Ref<eng::GameObject> uiTraceReference;

  bool showTipParent() const { return showInputTip && !gameSpace; }

  bool IsStack() const override { return isStack; }
  const std::vector<InputEventDesc>* GetInputEvents() const override { return &inputEventDescs; }

  void Register();
  void Unregister();
  // In gameSpace mode before the UI canvas exists, logs and makes nothing.
  void EnableTip();
  void DisableTip();

  template <class V>
  void Visit(V& v) {
    v("acitveEnable", acitveEnable);
    v("isStack", isStack);
    v("inputEventDescs", inputEventDescs);
    v("showInputTip", showInputTip);
    v("tipParent", tipParent);
    v("uiParent", uiParent);
    v("tipPrefab", tipPrefab);
    v("traceTarget", traceTarget);
    v("gameSpace", gameSpace);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace InputNs
