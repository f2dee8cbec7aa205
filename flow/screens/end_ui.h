#pragma once
// The overlay after the last level: back to the title.
#include "ui/screen/ui_base.h"

namespace UI {

class EndUI : public GameLib::UI::UIBase<> {
 public:
  template <class V>
  void Visit(V& v) {
    UIBase::Visit(v);
  }

  void OnUILoad() override {}
  // The name is the one the screen asset's button calls.
  void ReturnToTiltle();
};

}  // namespace UI
