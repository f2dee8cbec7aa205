#pragma once
// The fade-to-black state machine that hides screen changes, level loads and respawns. FadeIn brings up the fade
// overlay, which reports Black when it is fully black; callers poll FadeState for Black, do their work behind the
// overlay and end the fade with FadeOut. Requests the state does not allow are refused with an error log, which the
// screen bases and the level flow rely on when their requests overlap.
#include "core/singleton/singleton.h"
#include "ui/fade/fade_state.h"
#include "ui/fade/i_fade_controller.h"

namespace UI {

class FadeManager : public Singleton<FadeManager>, public IFadeController {
 public:
  // The type of the last accepted request, or the value last set through SetFadeType.
  UI::FadeType FadeType() const { return fadeType_; }
  UI::FadeState FadeState() const { return fadeState_; }

  // Accepted only in None: Prepare, then the overlay is loaded (or, while the previous overlay is still fading
  // back, that one turns round) and reports Black when it is black.
  void FadeIn(UI::FadeType fadeType);
  // Accepted only in Black: the overlay fades back; the state is None again a third of the way through.
  void FadeOut(UI::FadeType fadeType);
  void SetFadeType(UI::FadeType fadeType) { fadeType_ = fadeType; }

 private:
  // Reached through IFadeController, by the overlay. Stores and raises the state; FadeEnd goes on to None at once.
  void SetState(UI::FadeState state) override;

  UI::FadeType fadeType_ = UI::FadeType::Normal;
  UI::FadeState fadeState_ = UI::FadeState::None;
};

}  // namespace UI
