/*
 * Forwards a buffered request's readiness test and action to the player controller.
 */
#include "player/actor_cmd.h"

#include "player/player_controller.h"

void JumpCmd::DO() { PlayerCTRL->DoJump(); }
bool JumpCmd::CanDo() { return PlayerCTRL->CanJump(); }

void DashCmd::DO() { PlayerCTRL->DoDash(); }
bool DashCmd::CanDo() { return PlayerCTRL->CanDash(); }
