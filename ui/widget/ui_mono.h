#pragma once
// Base of UI components that want enable, disable, start and destroy hooks, the enable hook one frame after the
// component was enabled (so whatever enabled it has finished setting up), and that offer themselves to the event
// bus's data providers while enabled when they implement IObjectProvider: registration comes in the enabling
// call, OnUIEnable a frame later. Disabling before that frame cancels the pending OnUIEnable, so a component never
// sees OnUIEnable while it is disabled.
#include "engine/core/component.h"
#include "engine/core/routine_handle.h"
#include "engine/ui/rect_transform.h"

namespace UI {

class UIMono : public eng::Behaviour {
 public:
  // The component's rectangle, looked up on first use; null when its object has none.
  eng::RectTransform* uiRect();

 protected:
  virtual void OnUIEnable() {}
  virtual void OnUIDisable() {}
  virtual void OnUIStart() {}
  virtual void OnUIDestroy() {}

  // Subclasses use the OnUI hooks; these drive them.
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  eng::Ref<eng::RectTransform> m_uiRect;
  bool rectLookedUp_ = false;
  eng::RoutineHandle pendingEnable_;
};

}  // namespace UI
