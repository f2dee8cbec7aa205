#pragma once
// The screen under the free layer while a level is played; it has no operations of its own.
#include "ui/screen/ui_main_stack_base.h"

namespace UI {

class GamingUI : public GameLib::UI::UIMainStackBase<> {
 public:
  template <class V>
  void Visit(V& v) {
    UIMainStackBase::Visit(v);
  }
};

}  // namespace UI
