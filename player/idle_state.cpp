/*
 * Holds the tough physics material from entry to exit, damps speed on each logic step and asks for
 * the idle animation after a delay in frame time.
 */
#include "player/idle_state.h"

#include "engine/core/time.h"
#include "player/player_controller.h"

namespace {
constexpr float kAnimDelay = 0.3f;
}  // namespace

void IdleState::OnEnter() {
  enterTime = 0.0f;
  PlayerCTRL->SetMatTough(true);
  PlayerState::OnEnter();
}

void IdleState::OnLogic() { PlayerCTRL->GroupSpeedDamp(); }

void IdleState::OnFrameUpdate() {
  enterTime += eng::Time::deltaTime();
  if (enterTime > kAnimDelay) PlayerCTRL->PlayAnim("Anim_Idle", -1);
}

void IdleState::OnExit() {
  PlayerCTRL->SetMatTough(false);
  PlayerState::OnExit();
}
