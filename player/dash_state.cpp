/*
 * Moves the player by overwriting the body's velocity on each logic step, scaled by a curve over
 * the elapsed share of the duration. OnEnter fixes the direction, turns gravity off, locks the
 * facing and adds a collision listener; OnExit undoes these.
 */
#include "player/dash_state.h"

#include "core/event/event_manager.h"
#include "engine/core/time.h"
#include "player/contact_detecter_event.h"
#include "player/player_controller.h"

using EventManageNs::EventManager;

DashState::~DashState() { RemoveListeners(); }

void DashState::OnEnter() {
  // Any sensor's event, not only this player's: there is one player.
  EventManager::AddListener(this, ContactDetecterEvent::OnContactEnter, &DashState::OnContactEnter);
  PlayerCTRL->PlayAnim("Anim_Dash", -1);
  duration = PlayerCTRL->Config.dashDuration;
  currentProcess = 0.0f;
  rebounded = false;
  const eng::Vector2 input = PlayerCTRL->InputDir();
  dashDir = input == eng::Vector2::zero() ? PlayerCTRL->FacingVector() : input.normalized();
  PlayerCTRL->SetGravity(0.0f);
  // Without the lock the controller's per-frame facing and tilt update would overwrite the
  // rotation set next.
  PlayerCTRL->AddLockDir(this);
  PlayerCTRL->SetRotation(dashDir);
  PlayerState::OnEnter();
}

void DashState::OnLogic() {
  // The curve is read before this step's advance, so the dash starts at its value for 0.
  const float k = PlayerCTRL->Config.dashSpeedCurve.Evaluate(currentProcess / duration);
  currentProcess += eng::Time::fixedDeltaTime();
  PlayerCTRL->SetVelocity(dashDir * k * PlayerCTRL->Config.dashSpeed);
  if (currentProcess >= duration) StateCanExit();
}

void DashState::OnExit() {
  RemoveListeners();
  PlayerCTRL->RemoveLockDir(this);
  PlayerCTRL->SetGravity(1.0f);
  PlayerCTRL->PlayAnim("Anim_Idle", -1);
  PlayerState::OnExit();
}

void DashState::RemoveListeners() { EventManager::RemoveListener(this, ContactDetecterEvent::OnContactEnter); }

void DashState::OnContactEnter(const eng::Collision2D& collision) {
  if (rebounded) return;
  eng::Vector2 sum;
  for (const eng::ContactPoint2D& contact : collision.contacts) sum += contact.normal;
  const eng::Vector2 normal = sum.normalized();
  rebounded = true;
  dashDir = PlayerController::CalculateSymmetricVector(dashDir, normal);
  // Sets the clock rather than shortening what is left: with a duration of 0.5 and a rebound time
  // of 0.2 it becomes 0.3, even if it already stood at 0.4.
  currentProcess = duration - PlayerCTRL->Config.dashReboundTime;
  // The face is set before the rotation because SetRotation adds a half turn for a left-facing
  // sprite.
  if (dashDir.x != 0.0f) PlayerCTRL->SetFace(dashDir.x > 0.0f);
  PlayerCTRL->SetRotation(dashDir);
  RemoveListeners();
}
