#pragma once
// The base of full-screen screens on the main stack: they fade to black as they go and fade back as they come.
// When a fade is already under way the fade manager refuses the request (with its error log) and the show case only
// waits for the state it needs.
#include "engine/core/routine.h"
#include "ui/fade/fade_manager.h"
#include "ui/screen/ui_base.h"

namespace GameLib::UI {

// UIMainStackBase<> is the closed form over the plain controller.
template <class T = UIController>
class UIMainStackBase : public UIBase<T> {
 protected:
  eng::RoutinePtr LoadShowCase() override { return eng::MakeShared(FadeBack()); }
  eng::RoutinePtr ReleaseShowCase() override { return eng::MakeShared(FadeToBlack()); }

 private:
  static eng::Routine FadeBack() {
    ::UI::FadeManager::Instance()->FadeOut(::UI::FadeType::Normal);
    while (::UI::FadeManager::Instance()->FadeState() != ::UI::FadeState::None) co_yield nullptr;
  }

  static eng::Routine FadeToBlack() {
    ::UI::FadeManager::Instance()->FadeIn(::UI::FadeType::Normal);
    for (;;) {
      const ::UI::FadeState state = ::UI::FadeManager::Instance()->FadeState();
      if (state == ::UI::FadeState::Black || state == ::UI::FadeState::None) co_return;
      co_yield nullptr;
    }
  }
};

}  // namespace GameLib::UI
