/*
 * Starts the run animation on entry; each logic step moves, then damps speed.
 */
#include "player/walk_state.h"

#include "player/player_controller.h"

void WalkState::OnEnter() {
  PlayerCTRL->PlayAnim("Anim_Run", -1);
  PlayerState::OnEnter();
}

void WalkState::OnLogic() {
  PlayerCTRL->GroundHorizontal();
  PlayerCTRL->GroupSpeedDamp();
}
