#pragma once
// Dead: still, kinematic, collider off, red, light off. It never ends by itself; the level flow lets it end.
#include "player/player_state.h"

class DeadState : public PlayerState {
 public:
  explicit DeadState(PlayerController* controller) : PlayerState(controller, true, false) {}

  void OnEnter() override;
  void OnExit() override;
};
