/*
 * Funnels trigger and solid contacts into one check, so the zone works with either kind of
 * collider, and asks the current director to respawn the player.
 */
#include "flow/objects/dead_zone.h"

#include "engine/physics/collision2d.h"
#include "flow/level/current_director.h"
#include "player/player_controller.h"

void DeadZone::OnTriggerEnter2D(eng::Collider2D* other) { Touched(other); }

void DeadZone::OnCollisionEnter2D(const eng::Collision2D& collision) { Touched(collision.collider); }

void DeadZone::Touched(const eng::Collider2D* other) {
  if (!PlayerController::IsPlayer(other)) return;
  if (LevelNs::LevelStageDirector* director = LevelNs::CurrentDirectorFor("DeadZone " + name())) {
    // False allows the last touched checkpoint; true would force the level's start.
    director->ResetLevel(false);
  }
}
