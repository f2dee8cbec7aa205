/*
 * Fills the machine's transition table with conditions that read the controller and its sensor
 * each time they are tested. Idle, Walk and Fall can be reached from any state, Climb only from
 * Walk. No transition here leads to Jump, Dash or Dead; they are entered by explicit request.
 */
#include "player/player_fsm_setup.h"

#include <functional>

#include "engine/core/math/mathf.h"
#include "engine/fsm/transition.h"
#include "player/climb_up_state.h"
#include "player/dash_state.h"
#include "player/dead_state.h"
#include "player/fall_state.h"
#include "player/idle_state.h"
#include "player/jump_up_state.h"
#include "player/late_transition.h"
#include "player/player_controller.h"
#include "player/player_detecter.h"
#include "player/walk_state.h"

namespace {

using S = PlayerStateEnum;
using Condition = std::function<bool()>;

constexpr float kEps = eng::Mathf::Epsilon;
// Seconds without ground before the player counts as falling; covers the lag of the sensor's memory.
constexpr float kFallDelay = 0.05f;

std::unique_ptr<eng::fsm::Transition<S>> Plain(S from, S to, Condition condition) {
  return std::make_unique<eng::fsm::Transition<S>>(from, to, std::move(condition));
}

}  // namespace

std::unique_ptr<PlayerFSM> BuildPlayerFSM(PlayerController* controller) {
  PlayerController* p = controller;
  // HasDir throws for a direction without a sector, so the sensor's dirConfigs must name Down.
  const auto down = [p] { return p->Detecter()->HasDir(ContactDir::Down); };
  const auto inputZero = [p] { return eng::Mathf::Abs(p->InputDir().x) < kEps; };

  auto fsm = std::make_unique<PlayerFSM>(controller);

  fsm->AddState(S::Idle, std::make_unique<IdleState>(controller));
  fsm->AddTransitionFromAny(Plain(S::Idle, S::Idle, [=] { return down() && inputZero(); }));

  fsm->AddState(S::Walk, std::make_unique<WalkState>(controller));
  fsm->AddTransitionFromAny(Plain(S::Walk, S::Walk, [=] { return !inputZero() && down(); }));

  fsm->AddState(S::Jump, std::make_unique<JumpUpState>(controller));
  fsm->AddState(S::Dash, std::make_unique<DashState>(controller));

  fsm->AddState(S::Fall, std::make_unique<FallState>(controller));
  // Rising along a wall is not falling.
  fsm->AddTransitionFromAny(std::make_unique<LateTransition>(S::Fall, S::Fall, kFallDelay, [=] {
    return !down() && (p->GetVelocity().y <= 0.0f || eng::Mathf::Abs(p->Detecter()->AverageNormal().x) <= kEps);
  }));

  fsm->AddState(S::Climb, std::make_unique<ClimbUpState>(controller));
  fsm->AddTransition(Plain(S::Walk, S::Climb, [=] {
    const float x = p->InputDir().x;
    const eng::Vector2 n = p->Detecter()->AverageNormal();
    // Input 1 against a right wall with normal x -1 gives true != false, a push into the wall.
    // Input 0 at a left wall would pass as well, hence the separate x != 0 test.
    const bool intoWall = (x > 0.0f) != (n.x > kEps);
    return p->GetVelocity().y > 0.0f && eng::Mathf::Abs(n.x) > kEps && x != 0.0f && intoWall && !down();
  }));

  fsm->AddState(S::Dead, std::make_unique<DeadState>(controller));
  // Plain, so an airborne dash falls without waiting for kFallDelay.
  fsm->AddTransition(Plain(S::Dash, S::Fall, [=] { return !down(); }));

  fsm->SetStartState(S::Idle);
  fsm->Init();
  return fsm;
}
