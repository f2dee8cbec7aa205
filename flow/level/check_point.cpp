/*
 * Remembers the last checkpoint the player entered in one class-wide slot, which
 * LevelStageDirector::Respawn reads.
 */
#include "flow/level/check_point.h"

#include "engine/core/reset_hooks.h"
#include "player/player_controller.h"

namespace LevelNs {
namespace {

// The static flag's initialiser registers the reset hook once, on first use; the hook empties the
// slot.
eng::Ref<CheckPoint>& CurrentSlot() {
  static eng::Ref<CheckPoint> slot;
  static const bool registered = (eng::RegisterResetHook([] { CurrentSlot().reset(); }), true);
  (void)registered;
  return slot;
}

}  // namespace

CheckPoint* CheckPoint::Current() { return CurrentSlot().get(); }
void CheckPoint::SetCurrent(CheckPoint* checkPoint) { CurrentSlot() = checkPoint; }

// An unset overridePos falls back to the checkpoint's own transform.
eng::Transform* CheckPoint::GetPoint() const { return overridePos ? overridePos.get() : transform(); }

void CheckPoint::OnTriggerEnter2D(eng::Collider2D* other) {
  if (PlayerController::IsPlayer(other)) SetCurrent(this);
}

}  // namespace LevelNs
