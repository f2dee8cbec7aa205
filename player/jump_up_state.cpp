/*
 * Drives the vertical speed along a curve: each logic step reads the current speed, queues an
 * impulse for the gap to the target and then advances the timer. Reaching the full duration or a
 * new contact above allows the state to end. The listener added on entry is removed by both OnExit
 * and the destructor.
 */
#include "player/jump_up_state.h"

#include "core/event/event_manager.h"
#include "engine/core/time.h"
#include "player/contact_detecter_event.h"
#include "player/player_controller.h"

using EventManageNs::EventManager;

JumpUpState::~JumpUpState() { RemoveListeners(); }

void JumpUpState::OnEnter() {
  PlayerCTRL->PlayAnim("Anim_JumpUp", -1);
  PlayerCTRL->SetGravity(0.0f);
  lastSpeed = 0.0f;
  currentTimer = 0.0f;
  SpeedUpdate();
  // Any sensor's event, not only this player's: there is one player.
  EventManager::AddListener(this, ContactDetecterEvent::OnDetecterEnter, &JumpUpState::OnDetecterEnter);
  PlayerState::OnEnter();
}

void JumpUpState::OnLogic() {
  PlayerCTRL->AirHorizontal();
  SpeedUpdate();
  TimeUpdate();
}

void JumpUpState::OnExit() {
  PlayerCTRL->SetGravity(1.0f);
  RemoveListeners();
  PlayerState::OnExit();
}

void JumpUpState::RemoveListeners() { EventManager::RemoveListener(this, ContactDetecterEvent::OnDetecterEnter); }

void JumpUpState::SpeedUpdate() {
  const PlayerControllerAttributeConfig& config = PlayerCTRL->Config;
  lastSpeed = PlayerCTRL->GetVelocity().y;
  const float target = config.jumpMaxSpeed * config.jumpSpeedCurve.Evaluate(currentTimer / config.jumpUpDuration);
  // With a maximum of 10, a curve value of 0.8 and a current speed of 5, the target is 8 and the
  // impulse 3. A body faster than the target gets a downward impulse.
  PlayerCTRL->AddForce({0.0f, target - lastSpeed}, true);
}

void JumpUpState::TimeUpdate() {
  currentTimer += eng::Time::fixedDeltaTime();
  // Called again every step from here on, so a change that becomes pending later still happens.
  if (currentTimer >= PlayerCTRL->Config.jumpUpDuration) StateCanExit();
}

void JumpUpState::OnDetecterEnter(ContactDir dir) {
  if (dir == ContactDir::Up) StateCanExit();
}
