#pragma once
// In the air going down. Gravity is off: the fall force drives the descent up to its maximum speed.
#include "player/player_state.h"

class FallState : public PlayerState {
 public:
  explicit FallState(PlayerController* controller) : PlayerState(controller, false, true) {}

  void OnEnter() override;
  void OnLogic() override;
  void OnFrameUpdate() override;
  void OnExit() override;

  // Seconds of frames since entering; short drops keep the previous animation.
  float enterTime = 0.0f;
};
