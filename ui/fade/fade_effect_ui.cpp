/*
 * Runs the overlay's tween and reports its progress to the fade state. Loading starts the forward
 * play, whose completion sets Black; FadeOut plays it back and builds a timed sequence that first
 * raises FadeEnd and later releases the overlay.
 */
#include "ui/fade/fade_effect_ui.h"

#include "core/sequence/sequence_manager.h"
#include "data/config/ui_type.h"
#include "ui/fade/fade_manager.h"
#include "ui/manager/ui_manager.h"

namespace UI {
namespace {

// Goes through the interface, because FadeManager declares its SetState private.
IFadeController& Fade() { return *FadeManager::Instance(); }

// Runs the FadeEnd step once, whoever asks first.
void EndFadeOnce(const std::shared_ptr<bool>& pending) {
  if (!pending || !*pending) return;
  *pending = false;
  // The flag is cleared before this call, so a listener that destroys the overlay in response
  // cannot cause a second FadeEnd.
  Fade().SetState(FadeState::FadeEnd);
}

}  // namespace

void FadeEffectUI::OnUILoad() {
  fadeType = FadeManager::Instance()->FadeType();
  FadeIn();
}

void FadeEffectUI::FadeIn() {
  // Cleared before each play, since a second fade-in would otherwise add another Black callback to
  // the first.
  fadeAnim->onComplete.RemoveAllListeners();
  fadeAnim->onComplete.persistentCalls().clear();
  fadeAnim->onComplete.AddListener([] { Fade().SetState(FadeState::Black); });
  fadeAnim->PlayForward();
}

void FadeEffectUI::FadeInAgain() {
  if (ending_) ending_->Stop();
  ending_.reset();
  fadeType = FadeManager::Instance()->FadeType();
  FadeIn();
}

void FadeEffectUI::FadeOut() {
  using GameLib::Sequence::SequenceManager;
  Fade().SetState(FadeState::FaddingOut);
  fadeAnim->PlayBackwards();
  if (ending_) ending_->Stop();

  const eng::Ref<FadeEffectUI> self(this);
  auto pending = std::make_shared<bool>(true);
  fadeEndPending_ = pending;
  const float duration = fadeAnim->duration;
  // With a duration of 3, FadeEnd comes after 1 second and the release 2 seconds later, when the
  // tween is back at its start.
  ending_ = SequenceManager::WaitSeconds(duration / 3);
  SequenceManager::Sequence(ending_, [pending] { EndFadeOnce(pending); });
  SequenceManager::WaitSeconds(ending_, (fadeAnim->duration + fadeAnim->duration) / 3);
  SequenceManager::Sequence(ending_, [self] {
    GameLib::UIManager* manager = GameLib::UIManager::Instance();
    // A newer overlay may have taken the FadeUI entry meanwhile: that one is not this overlay's to release.
    if (self && manager->GetUI<FadeEffectUI>(GameLib::UIType::FadeUI) == self.get()) {
      manager->ReleaseUI(GameLib::UIType::FadeUI);
    }
  });
}

void FadeEffectUI::OnDestroy() { EndFadeOnce(fadeEndPending_); }

}  // namespace UI
