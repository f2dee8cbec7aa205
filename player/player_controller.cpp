/*
 * Connects input, physics body, sprite and light skill with the player's state machine. A physics
 * step tries the buffered command, runs the active state's logic and then applies the forces
 * gathered in two accumulators; a frame updates facing and tilt before the state's own frame hook.
 * Jump and dash requests act at once when possible and otherwise may fill a buffer with room for
 * one command. Start builds the machine, and calls that need the current state throw before that.
 */
#include "player/player_controller.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/event/event_manager.h"
#include "engine/core/math/mathf.h"
#include "engine/core/reset_hooks.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/fsm/fsm_errors.h"
#include "player/contact_detecter_event.h"
#include "player/player_detecter.h"
#include "player/player_fsm.h"
#include "player/player_fsm_setup.h"

using EventManageNs::EventManager;
using eng::Mathf;
using eng::Vector2;

namespace {

constexpr float kEps = Mathf::Epsilon;
// Below these lengths an accumulator is kept for the next step instead of being applied.
constexpr float kMinForce = 0.01f;
constexpr float kMinImpulse = 0.02f;
// Steeper contact normals (walls, ceilings) leave the sprite upright.
constexpr float kMaxTiltNormalX = 0.75f;
constexpr float kRadToDeg = 57.29578f;

// The static inside the function is built on first use, so it does not depend on the start-up
// order of other statics. Its reset hook is registered once, together with it.
eng::Ref<PlayerController>& InstanceSlot() {
  static eng::Ref<PlayerController> slot;
  static const bool registered = (eng::RegisterResetHook([] { InstanceSlot().reset(); }), true);
  (void)registered;
  return slot;
}

}  // namespace

PlayerController::PlayerController() = default;
PlayerController::~PlayerController() = default;

// Null until a player has been enabled and again after one is disabled, so callers must check.
PlayerController* PlayerController::Instance() { return InstanceSlot().get(); }

bool PlayerController::IsPlayer(const eng::Component* component) {
  // Looks on the component's own object, so a component on a child object does not count as the
  // player.
  return component != nullptr && component->gameObject()->GetComponent<PlayerController>() != nullptr;
}

// ---------------------------------------------------------------- lifecycle

void PlayerController::OnEnable() {
  // The last argument limits the listener to this player's own sensor, so detecter must be set
  // before the object is enabled.
  EventManager::AddListener(this, ContactDetecterEvent::OnDetercerStay, &PlayerController::OnGroundStay, 0,
                            &*detecter);
  InstanceSlot() = this;
}

void PlayerController::OnDisable() {
  EventManager::RemoveListener(this, ContactDetecterEvent::OnDetercerStay);
  InstanceSlot().reset();
}

void PlayerController::OnDestroy() {
  // The states' listeners have no sender filter: left behind they would reach a machine that is gone.
  EventManager::RemoveListener(this, ContactDetecterEvent::OnDetercerStay);
  // Null when Start never ran or refused to start.
  if (fsm_) fsm_->RemoveListeners();
}

void PlayerController::Start() {
  // Throws before the machine is built, which leaves fsm_ null and makes FixedUpdate and Update
  // return at once.
  CheckStartConfig();
  fsm_ = BuildPlayerFSM(this);
}

// The curves have no code default, and the states divide by the durations: without these the player would move by
// zeros or NaNs, so it refuses to start and says why.
void PlayerController::CheckStartConfig() const {
  std::vector<std::string> problems;
  if (Config.jumpSpeedCurve.length() == 0) problems.emplace_back("jumpSpeedCurve has no keys");
  if (Config.dashSpeedCurve.length() == 0) problems.emplace_back("dashSpeedCurve has no keys");
  // The negated comparison reports NaN as well as zero and negative durations.
  if (!(Config.jumpUpDuration > 0.0f)) problems.push_back(fmt::format("jumpUpDuration is {}", Config.jumpUpDuration));
  if (!(Config.dashDuration > 0.0f)) problems.push_back(fmt::format("dashDuration is {}", Config.dashDuration));
  if (problems.empty()) return;
  throw std::invalid_argument(
      fmt::format("PlayerController '{}' cannot start: {}", name(), fmt::join(problems, ", ")));
}

void PlayerController::FixedUpdate() {
  if (!fsm_) return;  // the start failed and said why
  CheckInputCache();
  fsm_->OnLogic();
  // Comes last so that forces added by this step's logic reach the body in the same step.
  ApplyForce();
}

void PlayerController::Update() {
  if (!fsm_) return;
  UpdateFacingAndTilt();
  fsm_->OnFrameUpdate();
}

void PlayerController::UpdateFacingAndTilt() {
  // A dash or LockPlayer holds a lock and sets or keeps the rotation itself.
  if (LockDir()) return;
  if (inputDir_.x != 0.0f) SetFace(inputDir_.x > 0.0f);
  const Vector2 n = detecter->AverageNormal();
  // Level ground with normal (0, 1) gives 0. A slope rising to the right, with normal (-0.5,
  // 0.866), gives about +30 degrees. In the air a zero normal fails the first test and leaves the
  // sprite upright.
  const float angle = n.y > 0.0f && Mathf::Abs(n.x) < kMaxTiltNormalX ? -Mathf::Atan2(n.x, n.y) * kRadToDeg : 0.0f;
  SetRotation(angle);
}

void PlayerController::CheckInputCache() {
  if (!cacheCmd_) return;
  // Expiry is strict: a command whose time equals the current step can still run.
  if (cacheCmd_->Timer() < eng::Time::fixedTime()) {
    cacheCmd_.reset();
    return;
  }
  if (!cacheCmd_->CanDo()) return;
  // Moved out before it runs, so the slot is already free if the action stores a new request, and
  // the command object lives until DO returns.
  const std::unique_ptr<ActorCmd> command = std::move(cacheCmd_);
  command->DO();
}

void PlayerController::ApplyForce() {
  // Small forces add up over steps: 0.004 per step is held at 0.004 and 0.008 and goes out as
  // 0.012 on the third.
  if (force_.magnitude() > kMinForce) {
    rb->AddForce(force_, eng::ForceMode2D::Force);
    force_ = Vector2::zero();
  }
  if (forceImpulse_.magnitude() > kMinImpulse) {
    rb->AddForce(forceImpulse_, eng::ForceMode2D::Impulse);
    forceImpulse_ = Vector2::zero();
  }
}

PlayerFSM& PlayerController::Machine() const {
  if (!fsm_) {
    throw eng::fsm::NotInitializedError(
        fmt::format("PlayerController '{}' has no state machine: it has not started", name()));
  }
  return *fsm_;
}

// ---------------------------------------------------------------- input

void PlayerController::SetInput(Vector2 dir) {
  inputDir_ = dir;
  RotateSkill(dir.y);
}

void PlayerController::RequestJump() {
  if (CanJump()) {
    DoJump();
    return;
  }
  // Replaces whatever was waiting, a dash included. The expiry uses the physics clock because
  // CheckInputCache compares it with that clock.
  cacheCmd_ = std::make_unique<JumpCmd>(this, eng::Time::fixedTime() + Config.inputCacheTime);
}

void PlayerController::RequestDash() {
  if (CanDash()) {
    DoDash();
    return;
  }
  // A request made during a dash is dropped, while one made without a charge is buffered and can
  // still run if the ground recharges the dash in time.
  if (CurrentState() == PlayerStateEnum::Dash) return;
  cacheCmd_ = std::make_unique<DashCmd>(this, eng::Time::fixedTime() + Config.inputCacheTime);
}

void PlayerController::RechargeDash() {
  // Set rather than incremented, so the repeated calls during ground contact do not store up
  // dashes.
  dashCharge_ = 1;
  UpdateDashTrail();
}

void PlayerController::OnGroundStay(ContactDir dir) {
  if (dir == ContactDir::Down) RechargeDash();
}

// ---------------------------------------------------------------- states

void PlayerController::EnterState(PlayerStateEnum state, bool force) { Machine().RequestStateChange(state, force); }

void PlayerController::ExiteCurrentState() {
  PlayerFSM& machine = Machine();
  // Allowing an exit takes effect through a pending change, and here there is none. The machine is
  // therefore asked which state applies now, starting from Fall, and that one is forced.
  if (machine.ActiveStateId() == PlayerStateEnum::Dead && !machine.HasPendingTransition()) {
    machine.RequestStateChange(machine.TransitionTargetNow(PlayerStateEnum::Fall), true);
    return;
  }
  machine.StateCanExit();
}

PlayerDetecter* PlayerController::Detecter() const { return &*detecter; }

PlayerStateEnum PlayerController::CurrentState() const { return Machine().ActiveStateId(); }

// Forced, so the jump does not wait for the active state to allow an exit.
void PlayerController::DoJump() { EnterState(PlayerStateEnum::Jump, true); }

bool PlayerController::CanJump() const { return Detecter()->HasDir(ContactDir::Down); }

void PlayerController::DoDash() {
  // Repeats the check made by RequestDash so that a direct call cannot take the charge below zero.
  if (!CanDash()) return;
  --dashCharge_;
  UpdateDashTrail();
  EnterState(PlayerStateEnum::Dash, true);
}

// The state is tested as well as the charge because ground contact can recharge the dash while one
// is still running.
bool PlayerController::CanDash() const { return dashCharge_ > 0 && CurrentState() != PlayerStateEnum::Dash; }

// ---------------------------------------------------------------- forces

void PlayerController::GroundHorizontal() { force_.x += inputDir_.x * Config.walkForce; }

void PlayerController::GroupSpeedDamp() {
  const Vector2 velocity = rb->velocity();
  const float speed = velocity.magnitude();
  // A nearly still body is left alone; a damping force could push it back and forth around zero.
  if (speed < 0.01f) return;
  const Vector2 power = Config.speedDampingPowerRange;
  const Vector2 range = Config.speedDampingSpeedRange;
  float p = 0.0f;
  if (speed < range.x) {
    p = power.x;
  } else if (speed > range.y) {
    p = power.y;
  } else if (range.y == range.x) {
    p = power.x;  // a range of zero width has no inside to interpolate over
  } else {
    // With a speed range of 2 to 6 and a power range of 10 to 30, a speed of 3 gives 10 + 0.25 *
    // 20 = 15.
    p = power.x + (speed - range.x) / (range.y - range.x) * (power.y - power.x);
  }
  force_ -= velocity.normalized() * p;
}

void PlayerController::AirHorizontal() {
  const float x = inputDir_.x;
  const Vector2 n = detecter->AverageNormal();
  const Vector2 v = rb->velocity();
  const bool wall = Mathf::Abs(n.x) > kEps;
  // A contact normal points away from the wall, so a wall on the right has a negative n.x and
  // input to the right pushes into it. No force is added then, which keeps the body from being
  // pressed against the wall.
  const bool intoWall = wall && ((n.x <= kEps && x > 0.0f) || (n.x > kEps && x < 0.0f));
  if (intoWall) return;
  if (x != 0.0f) {
    // With a maximum of 8, a speed of 7 is pushed towards the input, exactly 8 gets nothing and 9
    // is braked against its own motion, whichever way the input points.
    if (Mathf::Abs(v.x) < Config.airHorizontalMaxV) {
      force_.x += Mathf::Sign(x) * Config.airHorizontalForce;
    } else if (Mathf::Abs(v.x) > Config.airHorizontalMaxV) {
      force_.x -= Mathf::Sign(v.x) * Config.airOverSpeedDampForce;
    }
    return;
  }
  // No input, with or without a wall: brake the horizontal drift.
  if (Mathf::Abs(v.x) > kEps) force_.x -= Mathf::Sign(v.x) * Config.airOverSpeedDampForce;
}

void PlayerController::AirFall() {
  // With a maximum of 10, a vertical speed of -9 still gets the force and -10 does not. This stops
  // the push but does not clamp the speed.
  if (!(rb->velocity().y > -Config.fallMaxSpeed)) return;
  const bool wall = Mathf::Abs(detecter->AverageNormal().x) > kEps;
  // Touching a wall halves the force, so the player gains speed more slowly along it.
  force_.y -= wall ? Config.fallForce * 0.5f : Config.fallForce;
}

// Stores the force until the next ApplyForce, so a call made outside the physics step takes effect
// in the following one.
void PlayerController::AddForce(Vector2 force, bool impulse) {
  if (impulse) {
    forceImpulse_ += force;
  } else {
    force_ += force;
  }
}

// ---------------------------------------------------------------- body and sprite

void PlayerController::SetMatTough(bool tough) { rb->SetSharedMaterial(tough ? toughMat : smoothMat); }

// The argument scales the configured gravity: states pass 0 to switch it off and 1 to restore it.
void PlayerController::SetGravity(float gravity) { rb->SetGravityScale(Config.gravityMultipler * gravity); }

void PlayerController::SetVelocity(Vector2 velocity) { rb->SetVelocity(velocity); }

Vector2 PlayerController::GetVelocity() const { return rb->velocity(); }

int PlayerController::GetContacts(eng::ContactPoint2D* points, int capacity) const {
  return rb->GetContacts(points, capacity);
}

void PlayerController::SetFace(bool right) {
  faceRight_ = right;
  spriteRenderer->flipX = !right;
}

void PlayerController::SetRotation(float angle) { spriteRenderer->transform()->SetEulerAngles({0.0f, 0.0f, angle}); }

void PlayerController::SetRotation(Vector2 dir) {
  float angle = Mathf::Atan2(dir.y, dir.x) * Mathf::Rad2Deg;
  // A flipped sprite points left at angle 0. For direction (-1, 0) the angle is 180, and the added
  // half turn makes it 360, which is upright.
  if (!faceRight_) angle += 180.0f;
  SetRotation(angle);
}

void PlayerController::PlayAnim(const std::string& name, int layer) {
  // One layer: every caller passes -1, "no particular layer".
  (void)layer;
  // The name check lets states ask for the same animation on each frame without playing it anew.
  if (animator->currentStateName() != name) animator->Play(name);
}

void PlayerController::AddLockDir(const void* locker) {
  // Each locker is listed once, so a single RemoveLockDir undoes repeated adds and leaves the
  // locks of others in place.
  if (std::find(dirLocker_.begin(), dirLocker_.end(), locker) == dirLocker_.end()) dirLocker_.push_back(locker);
}

void PlayerController::RemoveLockDir(const void* locker) {
  const auto found = std::find(dirLocker_.begin(), dirLocker_.end(), locker);
  if (found != dirLocker_.end()) dirLocker_.erase(found);
}

void PlayerController::LockPlayer(bool lock) {
  if (lock) {
    // A kinematic body keeps moving at the velocity it has, so the velocity is cleared as well.
    rb->SetVelocity(Vector2::zero());
    rb->SetBodyType(eng::RigidbodyType2D::Kinematic);
    AddLockDir(this);
  } else {
    rb->SetBodyType(eng::RigidbodyType2D::Dynamic);
    RemoveLockDir(this);
  }
}

// ---------------------------------------------------------------- light and trail

void PlayerController::ActivateSkill1() {
  if (!Skill1) return;
  // Disabling another skill also empties currentSkill_, which sends the code below into the branch
  // that enables Skill1.
  if (currentSkill_ && currentSkill_.get() != Skill1.get()) DisableSkill();
  const Vector2 aim = inputDir_ == Vector2::zero() ? FacingVector() : inputDir_;
  if (!currentSkill_) {
    currentSkill_ = Skill1;
    // Aimed before it is enabled, so it does not start with an old direction.
    Skill1->SetDir(aim, faceRight_);
    Skill1->Enable();
  } else {
    // An active skill, dropped or not, is brought back to the player instead of being enabled
    // again; clearing the drop below makes it follow the input once more.
    currentSkill_->Reposition(transform()->position(), aim, faceRight_);
  }
  currentSkill_->SetDrop(false);
}

void PlayerController::DropSkill() {
  if (currentSkill_ && !currentSkill_->IsDropped()) currentSkill_->SetDrop(true);
}

void PlayerController::DisableSkill() {
  if (!currentSkill_) return;
  currentSkill_->Disable();
  currentSkill_.reset();
}

void PlayerController::RotateSkill(float value) {
  // A dropped skill keeps its direction. The negated comparison also turns away a NaN input.
  if (!currentSkill_ || currentSkill_->IsDropped() || !(Mathf::Abs(value) > kEps)) return;
  // SetInput leads here and the step is scaled by frame time, so the turning speed holds when
  // input is set once per frame.
  currentSkill_->RotateDir(Config.speedAngularV * value * eng::Time::deltaTime());
}

void PlayerController::UpdateDashTrail() {
  trailRenderer->startColor = dashCharge_ >= 1 ? Config.canDashColor : Config.noDashColor;
}

Vector2 PlayerController::CalculateSymmetricVector(Vector2 v, Vector2 normal) {
  // The normal must have length 1. For v (1, -1) and normal (0, 1) the dot product is -1 and the
  // result is (1, 1); a zero normal returns v unchanged.
  return v - 2.0f * Vector2::Dot(v, normal) * normal;
}
