#pragma once
// Standing on ground without input: the tough material holds the player on slopes; speed is damped.
#include "player/player_state.h"

class IdleState : public PlayerState {
 public:
  explicit IdleState(PlayerController* controller) : PlayerState(controller, false, true) {}

  void OnEnter() override;
  void OnLogic() override;
  void OnFrameUpdate() override;
  void OnExit() override;

  // Seconds of frames since entering; the idle animation waits 0.3 s so short stops keep the previous one.
  float enterTime = 0.0f;
};
