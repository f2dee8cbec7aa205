/*
 * Calls Win on the current director when the player enters; other colliders are ignored, and no
 * director means no win.
 */
#include "flow/level/level_flag.h"

#include "flow/level/current_director.h"
#include "player/player_controller.h"

namespace LevelNs {

void LevelFlag::OnTriggerEnter2D(eng::Collider2D* other) {
  if (!PlayerController::IsPlayer(other)) return;
  if (LevelStageDirector* director = CurrentDirectorFor("LevelFlag " + name())) director->Win();
}

}  // namespace LevelNs
