#pragma once
// The notice that the early end of the game is reached; it only closes.
#include "ui/screen/ui_base.h"

namespace UI {

class EndUIEarly : public GameLib::UI::UIBase<> {
 public:
  template <class V>
  void Visit(V& v) {
    UIBase::Visit(v);
  }

  void Close();
};

}  // namespace UI
