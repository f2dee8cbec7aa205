#pragma once
// Walking on ground: input force, then speed damping.
#include "player/player_state.h"

class WalkState : public PlayerState {
 public:
  explicit WalkState(PlayerController* controller) : PlayerState(controller, false, false) {}

  void OnEnter() override;
  void OnLogic() override;
};
