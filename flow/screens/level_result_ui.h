#pragma once
// The overlay after a won level that has a next one: on to it, the same level again, or back to the title.
#include "ui/screen/ui_base.h"

namespace UI {

class LevelResultUI : public GameLib::UI::UIBase<> {
 public:
  template <class V>
  void Visit(V& v) {
    UIBase::Visit(v);
  }

  // Starts its own release and enters the next level in the same call.
  void NextLevel();
  // Starts its own release and sends the player back to the level's start behind a fade.
  void Retry();
  void ReturnToTitle();
};

}  // namespace UI
