#pragma once
// The game's interactable: while the actor stands within its box, its registration component's bindings (and
// prompts) are registered.
#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/core/object.h"
#include "input/i_interact_target.h"
#include "input/input_register_helper.h"

namespace InputNs {

class InteractItem : public eng::Behaviour, public IInteractTarget {
 public:
  // The half extents of the box around the transform's position.
  eng::Vector2 interactRange;
  eng::Ref<InputRegisterHelper> inputRegisterHelper;

  eng::Vector3 CheckPoint() const override;
  eng::Vector2 CheckRange() const override { return interactRange; }
  void OnActorEnter(IInteractActor* actor) override;
  void OnActorExit(IInteractActor* actor) override;

  void Regist();
  void Unregist();

  template <class V>
  void Visit(V& v) {
    v("interactRange", interactRange);
    v("inputRegisterHelper", inputRegisterHelper);
  }

 protected:
  void OnEnable() override { Regist(); }
  void OnDisable() override { Unregist(); }
};

}  // namespace InputNs
