#pragma once
// The choice dialog's screen: a title, a description and one button per choice, made from the template of the
// choice's style. Choosing button i runs its action, then raises onChoiceComplete with i. It is made outside the
// UI manager (see ChoiceTipCtrl), so no screen process runs for it.
#include <cstdint>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/screen/ui_base.h"
#include "ui/widget/button_element.h"
#include "ui/widget/choice_tip_info.h"

namespace GameLib::UI {

class ChoiceUI : public UIBase<> {
 public:
  template <class V>
  void Visit(V& v) {
    UIBase::Visit(v);
    v("titleText", titleText);
    v("descText", descText);
    v("buttonParent", buttonParent);
    v("buttonTemplates", buttonTemplates);
  }

  eng::Ref<eng::Text> titleText;
  eng::Ref<eng::Text> descText;
  eng::Ref<eng::RectTransform> buttonParent;
  // Indexed by ButtonStyle.
  std::vector<eng::Ref<ButtonElement>> buttonTemplates;
  // The chosen button's position.
  eng::Event<std::int32_t> onChoiceComplete;

  void Init(const ChoiceTipInfo& info);
  // Destroys the dialog.
  void Exit();
};

}  // namespace GameLib::UI
