#pragma once
// The plain screen base: a load process and a release process around show-case routines (empty here), the screen's
// controller from the UI manager, and the provider registration of screens that offer themselves to the event bus.
#include <concepts>
#include <memory>

#include "data/config/ui_type.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "ui/manager/ui_base_abstract.h"
#include "ui/manager/ui_manager.h"
#include "ui/screen/i_object_provider.h"
#include "ui/screen/i_ui_controller.h"
#include "ui/screen/ui_controller.h"

namespace GameLib::UI {

// UIBase<> is the closed form over the plain controller.
template <class T = UIController>
  requires std::derived_from<T, UIController> && std::default_initializable<T>
class UIBase : public UIBaseAbstract {
 public:
  template <class V>
  void Visit(V& v) {
    v("uiType", uiType);
  }

  // Names the controller the screen takes; set in the screen asset.
  UIType uiType = UIType::None;
  // The screen's controller while it is loaded; null when the manager could not give one.
  std::shared_ptr<T> Controller;

  void InitController() override { Controller = UIManager::Instance()->template GenController<T>(uiType); }

  // Show case, then provider, controller, screen hook, all in the advance in which the show case ends.
  eng::RoutinePtr LoadProcess() override { return eng::MakeShared(LoadSteps(eng::Ref<UIBase>(this))); }
  // Show case, then provider, screen hook, controller; one more frame before the routine ends.
  eng::RoutinePtr ReleaseProcess() override { return eng::MakeShared(ReleaseSteps(eng::Ref<UIBase>(this))); }

 protected:
  // What the screen shows while it goes; each of its yields costs one frame.
  virtual eng::RoutinePtr ReleaseShowCase() { return eng::MakeShared(NoShowCase()); }
  // What the screen shows while it comes; each of its yields costs one frame.
  virtual eng::RoutinePtr LoadShowCase() { return eng::MakeShared(NoShowCase()); }

 private:
  static eng::Routine NoShowCase() { co_return; }

  // The processes hold the screen weakly: one destroyed meanwhile ends its process quietly.
  static eng::Routine LoadSteps(eng::Ref<UIBase> self) {
    const eng::RoutinePtr showCase = self->LoadShowCase();
    while (showCase && showCase->MoveNext()) {
      co_yield nullptr;
      if (!self) co_return;
    }
    if (auto* provider = dynamic_cast<IObjectProvider*>(self.get())) provider->Regist();
    if (self->Controller) static_cast<IUIController&>(*self->Controller).UIInstansiated();
    self->OnUILoad();
  }

  static eng::Routine ReleaseSteps(eng::Ref<UIBase> self) {
    const eng::RoutinePtr showCase = self->ReleaseShowCase();
    while (showCase && showCase->MoveNext()) {
      co_yield nullptr;
      if (!self) co_return;
    }
    if (auto* provider = dynamic_cast<IObjectProvider*>(self.get())) provider->UnRegist();
    self->OnUIReleased();
    if (self->Controller) static_cast<IUIController&>(*self->Controller).UIDestroied();
    self->Controller = nullptr;
    co_yield nullptr;
  }
};

}  // namespace GameLib::UI
