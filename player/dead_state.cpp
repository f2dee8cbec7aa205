/*
 * Locks the player, turns its collider off and tints the sprite red, then undoes all three on
 * leaving. The skill disabled on entry is not switched back on.
 */
#include "player/dead_state.h"

#include "engine/core/math/color.h"
#include "player/player_controller.h"

void DeadState::OnEnter() {
  PlayerCTRL->PlayAnim("Anim_Dead", -1);
  PlayerCTRL->LockPlayer(true);
  PlayerCTRL->playerCollider->SetEnabled(false);
  PlayerCTRL->spriteRenderer->color = eng::Color(1.0f, 0.0f, 0.0f, 1.0f);
  PlayerCTRL->DisableSkill();
  PlayerState::OnEnter();
}

void DeadState::OnExit() {
  PlayerCTRL->LockPlayer(false);
  PlayerCTRL->playerCollider->SetEnabled(true);
  PlayerCTRL->spriteRenderer->color = eng::Color(1.0f, 1.0f, 1.0f, 1.0f);
  PlayerState::OnExit();
}
