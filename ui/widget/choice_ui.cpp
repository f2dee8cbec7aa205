#include "ui/widget/choice_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_names.h"
#include "util/game_util.h"

namespace GameLib::UI {

void ChoiceUI::Init(const ChoiceTipInfo& info) {
  if (titleText) titleText->text = info.title;
  if (descText) descText->text = info.description;
  const eng::Ref<ChoiceUI> self(this);
  for (std::size_t i = 0; i < info.choiceInfos.size(); ++i) {
    const ChoiceTipInfo::ButtonDesc& desc = info.choiceInfos[i];
    const auto style = static_cast<std::size_t>(desc.style);
    ButtonElement* prototype = style < buttonTemplates.size() ? buttonTemplates[style].get() : nullptr;
    if (!prototype) {
      eng::Log::ErrorF("no button template for style {0}", eng::EnumName(desc.style));
      continue;
    }
    ButtonElement* button = GameUtil::Instantiate(prototype, buttonParent ? buttonParent->transform() : transform());
    const auto position = static_cast<std::int32_t>(i);
    button->onClick.AddListener([self, action = desc.action, position] {
      if (action) action();
      if (self) self->onChoiceComplete.Invoke(position);
    });
  }
}

void ChoiceUI::Exit() { eng::Destroy(gameObject()); }

}  // namespace GameLib::UI
