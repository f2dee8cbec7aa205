#include "ui/widget/ui_mono.h"

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "ui/screen/i_object_provider.h"

namespace UI {
namespace {

// One frame, then the hook.
eng::Routine EnableNextFrame(eng::Ref<UIMono> self, void (*hook)(UIMono&)) {
  co_yield nullptr;
  if (self) hook(*self);
}

}  // namespace

eng::RectTransform* UIMono::uiRect() {
  if (!rectLookedUp_) {
    m_uiRect = GetComponent<eng::RectTransform>();
    rectLookedUp_ = true;
  }
  return m_uiRect.get();
}

void UIMono::OnEnable() {
  pendingEnable_ = StartRoutine(EnableNextFrame(eng::Ref<UIMono>(this), [](UIMono& mono) {
    mono.pendingEnable_ = {};
    mono.OnUIEnable();
  }));
  if (auto* provider = dynamic_cast<GameLib::UI::IObjectProvider*>(this)) provider->Regist();
}

void UIMono::OnDisable() {
  if (pendingEnable_) StopRoutine(pendingEnable_);
  pendingEnable_ = {};
  OnUIDisable();
  if (auto* provider = dynamic_cast<GameLib::UI::IObjectProvider*>(this)) provider->UnRegist();
}

void UIMono::Start() { OnUIStart(); }

void UIMono::OnDestroy() { OnUIDestroy(); }

}  // namespace UI
