#include "ui/fade/fade_manager.h"

#include "core/event/event_manager.h"
#include "data/config/ui_type.h"
#include "engine/core/log.h"
#include "ui/fade/fade_effect_ui.h"
#include "ui/manager/ui_manager.h"

namespace UI {

void FadeManager::SetState(UI::FadeState state) {
  fadeState_ = state;
  EventManageNs::EventManager::TriggerEvent(this, state);
  if (state == UI::FadeState::FadeEnd) SetState(UI::FadeState::None);
}

void FadeManager::FadeIn(UI::FadeType fadeType) {
  if (fadeState_ != UI::FadeState::None) {
    eng::Log::Error("already fadding");
    return;
  }
  SetState(UI::FadeState::Prepare);
  fadeType_ = fadeType;
  GameLib::UIManager* manager = GameLib::UIManager::Instance();
  // The previous overlay is still fading back (the state is free again after the first third of its fade-out):
  // loading FadeUI would load nothing, so that overlay turns round instead.
  if (FadeEffectUI* fading = manager->GetUI<FadeEffectUI>(GameLib::UIType::FadeUI)) {
    fading->FadeInAgain();
    return;
  }
  manager->LoadUI(GameLib::UIType::FadeUI);
}

void FadeManager::FadeOut(UI::FadeType fadeType) {
  if (fadeState_ != UI::FadeState::Black) {
    eng::Log::Error("cant fade out");
    return;
  }
  fadeType_ = fadeType;
  FadeEffectUI* overlay = GameLib::UIManager::Instance()->GetUI<FadeEffectUI>(GameLib::UIType::FadeUI);
  if (!overlay) return;
  SetState(UI::FadeState::FaddingOut);
  overlay->FadeOut();
}

}  // namespace UI
