#pragma once
// The fade overlay, the screen of UIType FadeUI: a full-screen black image whose tween plays forward to black and
// backwards to clear. It drives the fade state through the fade manager's IFadeController and releases itself once
// its fade-back has ended.
#include <memory>

#include "core/sequence/sequence_runner.h"
#include "engine/core/object.h"
#include "engine/tween/tween_animation.h"
#include "ui/fade/fade_state.h"
#include "ui/screen/ui_base.h"

namespace UI {

class FadeEffectUI : public GameLib::UI::UIBase<> {
 public:
  template <class V>
  void Visit(V& v) {
    UIBase::Visit(v);
    v("fadeAnim", fadeAnim);
    v("fadeType", fadeType);
  }

  // Set in the screen asset: forward to black, backwards to clear, in its duration either way.
  eng::Ref<eng::TweenAnimation> fadeAnim;
  // Copied from the fade manager when the overlay loads.
  UI::FadeType fadeType = UI::FadeType::Normal;

  // Copies the fade type and fades in.
  void OnUILoad() override;
  // Fades back: FadeEnd (then None) a third of the duration in, and the overlay's release at the end.
  void FadeOut();
  // A fade asked for while this overlay is still fading back: its pending release is dropped and it turns round
  // toward black from where it is, reporting Black when it gets there.
  void FadeInAgain();

 protected:
  // An overlay that goes before its FadeEnd step does that step at once, so the state never stays FaddingOut.
  void OnDestroy() override;

 private:
  // Plays forward with Black as the one completion callback.
  void FadeIn();

  std::shared_ptr<GameLib::Sequence::SequenceRunner> ending_;
  // Shared with the ending's FadeEnd step: whoever comes first (that step, or the overlay going) does it.
  std::shared_ptr<bool> fadeEndPending_;
};

}  // namespace UI
