/*
 * Queues a sideways push from the input and a damping force on each logic step.
 */
#include "player/climb_up_state.h"

#include "player/player_controller.h"

void ClimbUpState::OnEnter() {
  PlayerCTRL->PlayAnim("Anim_ClimbUp", -1);
  PlayerState::OnEnter();
}

void ClimbUpState::OnLogic() {
  PlayerCTRL->AddForce({PlayerCTRL->InputDir().x * PlayerCTRL->Config.climbForce, 0.0f}, false);
  PlayerCTRL->GroupSpeedDamp();
}
