#pragma once
// The dash: a velocity along a fixed direction that follows the dash curve, gravity off, facing frozen. The first
// collision during a dash mirrors the direction off the touched surface and leaves dashReboundTime of the dash.
#include "engine/core/math/vector2.h"
#include "engine/physics/collision2d.h"
#include "player/player_state.h"

class DashState : public PlayerState {
 public:
  explicit DashState(PlayerController* controller) : PlayerState(controller, true, false) {}
  ~DashState() override;

  void OnEnter() override;
  void OnLogic() override;
  void OnExit() override;
  void RemoveListeners() override;

  eng::Vector2 dashDir;
  float duration = 0.0f;
  float currentProcess = 0.0f;
  bool rebounded = false;

 private:
  void OnContactEnter(const eng::Collision2D& collision);
};
