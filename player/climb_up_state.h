#pragma once
// Rising along a wall while pushing into it.
#include "player/player_state.h"

class ClimbUpState : public PlayerState {
 public:
  explicit ClimbUpState(PlayerController* controller) : PlayerState(controller, false, false) {}

  void OnEnter() override;
  void OnLogic() override;
};
