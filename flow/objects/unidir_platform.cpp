/*
 * Switches the solid collider on and off as the player enters and leaves the surrounding trigger.
 */
#include "flow/objects/unidir_platform.h"

#include "engine/core/transform.h"
#include "player/player_controller.h"
#include "player/player_detecter.h"

// Starts passable, until an entry from above is seen.
void UnidirPlatform::OnEnable() { platform->SetEnabled(false); }

void UnidirPlatform::OnTriggerEnter2D(eng::Collider2D* other) {
  if (!PlayerController::IsPlayer(other)) return;
  const PlayerController* player = other->gameObject()->GetComponent<PlayerController>();
  // Strictly above: with the surface at y 2.0, feet at 2.1 count and feet at exactly 2.0 do not.
  const bool above = player->Detecter()->FootPos().y > colliderTop->transform()->position().y;
  if (above && player->CurrentState() != PlayerStateEnum::Dash) platform->SetEnabled(true);
}

void UnidirPlatform::OnTriggerExit2D(eng::Collider2D* other) {
  if (PlayerController::IsPlayer(other) && platform->enabled()) platform->SetEnabled(false);
}
