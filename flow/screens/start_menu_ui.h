#pragma once
// The start menu: its buttons open the level hall or quit the game.
#include "ui/screen/ui_main_stack_base.h"

namespace UI {

class StartMenuUI : public GameLib::UI::UIMainStackBase<> {
 public:
  template <class V>
  void Visit(V& v) {
    UIMainStackBase::Visit(v);
  }

  // Opens the hall in the start menu's place.
  void EnterHall();
  // Quits at once: nothing is saved or cleaned up first.
  void ExitGame();
};

}  // namespace UI
