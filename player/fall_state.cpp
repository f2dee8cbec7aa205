/*
 * Adds steering and downward forces on each logic step with gravity at zero, and asks for the fall
 * animation once a delay in frame time has passed.
 */
#include "player/fall_state.h"

#include "engine/core/time.h"
#include "player/player_controller.h"

namespace {
constexpr float kAnimDelay = 0.3f;
}  // namespace

void FallState::OnEnter() {
  PlayerCTRL->SetGravity(0.0f);
  enterTime = 0.0f;
  PlayerState::OnEnter();
}

void FallState::OnLogic() {
  PlayerCTRL->AirHorizontal();
  PlayerCTRL->AirFall();
}

void FallState::OnFrameUpdate() {
  enterTime += eng::Time::deltaTime();
  if (enterTime > kAnimDelay) PlayerCTRL->PlayAnim("Anim_Fall", -1);
}

void FallState::OnExit() {
  PlayerCTRL->SetGravity(1.0f);
  PlayerState::OnExit();
}
