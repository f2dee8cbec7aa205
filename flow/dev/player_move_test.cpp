/*
 * Logs events and velocity changes as they happen and wraps short engine calls for use from test
 * tools. The listeners live from enabling to disabling, while the velocity check runs in each
 * physics step. Both sides share one body, so a velocity set through SetV shows up in the log at a
 * later step if it differs from the last one seen.
 */
#include "flow/dev/player_move_test.h"

#include <fmt/format.h>

#include "core/event/event_manager.h"
#include "engine/core/log.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/time.h"
#include "engine/core/type_names.h"
#include "engine/physics/composite_collider2d.h"
#include "light/polygon_manager.h"
#include "player/contact_detecter_event.h"
#include "player/player_fsm_event.h"
#include "ui/manager/ui_manager.h"

using EventManageNs::EventManager;

namespace {

// The enum member's name and the frame number, with no separator between them.
template <class E>
std::string NameAndFrame(E value) {
  // A member named Jump in frame 120 gives "Jump120".
  return eng::EnumName(value) + std::to_string(eng::Time::frameCount());
}

}  // namespace

void PlayerMoveTest::OnEnable() {
  EventManager::AddListener(this, ContactDetecterEvent::OnDetecterEnter, &PlayerMoveTest::OnDetecterEnter);
  EventManager::AddListener(this, ContactDetecterEvent::OnDetercerExit, &PlayerMoveTest::OnDetecterExit);
  EventManager::AddListener(this, PlayerFSMEvent::OnStateEnter, &PlayerMoveTest::OnStateEnter);
  EventManager::AddListener(this, PlayerFSMEvent::OnStateExit, &PlayerMoveTest::OnStateExit);
}

// Mirrors OnEnable: an event added there needs its removal here. Removal goes by object and event,
// without naming the method.
void PlayerMoveTest::OnDisable() {
  EventManager::RemoveListener(this, ContactDetecterEvent::OnDetecterEnter);
  EventManager::RemoveListener(this, ContactDetecterEvent::OnDetercerExit);
  EventManager::RemoveListener(this, PlayerFSMEvent::OnStateEnter);
  EventManager::RemoveListener(this, PlayerFSMEvent::OnStateExit);
}

void PlayerMoveTest::OnDetecterEnter(ContactDir dir) { eng::Log::Info("detcter enter:" + NameAndFrame(dir)); }
void PlayerMoveTest::OnDetecterExit(ContactDir dir) { eng::Log::Info("detcter exit:" + NameAndFrame(dir)); }
void PlayerMoveTest::OnStateEnter(PlayerStateEnum state) { eng::Log::Info("state enter: " + NameAndFrame(state)); }
void PlayerMoveTest::OnStateExit(PlayerStateEnum state) { eng::Log::Info("state exit: " + NameAndFrame(state)); }

void PlayerMoveTest::FixedUpdate() {
  const eng::Vector2 v = RB->velocity();
  if (lastSpeed != v) eng::Log::Info("v:" + v.ToString());
  // Stored whether or not a line was logged. The field is also scene data, so the first comparison
  // may be against a saved value.
  lastSpeed = v;
}

void PlayerMoveTest::SetV(eng::Vector2 v) { RB->SetVelocity(v); }
// Sets a fixed scale and restores no earlier one: a body at 3 ends at 1 after RemoveGravity and
// AddGravity.
void PlayerMoveTest::AddGravity() { RB->SetGravityScale(1); }
void PlayerMoveTest::RemoveGravity() { RB->SetGravityScale(0); }

void PlayerMoveTest::TestAniGOTO(eng::TweenAnimation* animation, float to) {
  if (!animation) {
    eng::Log::Error("TestAniGOTO: the tween animation is missing");
    return;
  }
  animation->Goto(to, true);
}

void PlayerMoveTest::ReCalCollider(eng::TilemapCollider2D* tilemapCollider) {
  if (!tilemapCollider) {
    eng::Log::Error("ReCalCollider: the tilemap collider is missing or destroyed");
    return;
  }
  // The composite is looked up on the tilemap collider's own object.
  auto* composite = tilemapCollider->GetComponent<eng::CompositeCollider2D>();
  if (!composite) {
    eng::Log::ErrorF("ReCalCollider: {} has no composite collider", tilemapCollider->gameObject()->name());
    return;
  }
  composite->MarkShapeDirty();
}

// StartVector is left alone, so repeated calls give the same result: (1, 0, 0) with angles (0, 0,
// 90) becomes (0, 1, 0).
void PlayerMoveTest::RotateToDir() { EndVector = eng::Quaternion::Euler(EulerAngle) * StartVector; }

void PlayerMoveTest::SetGroupDirty(const std::string& key) { PolygonNs::PolygonManager::Instance()->SetDirty(key); }

void PlayerMoveTest::LoadUI(GameLib::UIType type) { GameLib::UIManager::Instance()->LoadUI(type); }
