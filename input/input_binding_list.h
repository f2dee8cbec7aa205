#pragma once
// A binding list set in scene data, registered with the routing module while the component is enabled (when
// `acitveEnable` is set). Levels bind the player's operations through it.
#include <vector>

#include "engine/core/component.h"
#include "input/i_input_controller.h"
#include "input/input_event_desc.h"

namespace InputNs {

class InputBindingList : public eng::Behaviour, public IInputController {
 public:
  bool acitveEnable = false;
  bool isStack = true;
  std::vector<InputEventDesc> inputEventDescs;

  template <class V>
  void Visit(V& v) {
    v("acitveEnable", acitveEnable);
    v("isStack", isStack);
    v("inputEventDescs", inputEventDescs);
  }

  bool IsStack() const override { return isStack; }
  const std::vector<InputEventDesc>* GetInputEvents() const override { return &inputEventDescs; }

  void Register();
  void Unregister();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace InputNs
