#pragma once
// How the fade overlay drives the fade state.
#include "ui/fade/fade_state.h"

namespace UI {

class IFadeController {
 public:
  virtual ~IFadeController() = default;
  virtual void SetState(FadeState state) = 0;
};

}  // namespace UI
