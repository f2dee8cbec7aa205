/*
 * Builds the world the player tests run in: static boxes, a player assembled from its components,
 * and a recorder of state changes. The fixture's SetUp places the boxes once per test, while
 * BuildPlayer can be called later and repeatedly, wiring an inactive object and activating it
 * last. FramesUntil then steps that world until a condition holds. StateEventLog shares the global
 * event bus with the player, so it records just the changes made during its own lifetime.
 */
#include "player/player_level.h"

#include "core/event/event_manager.h"
#include "engine/core/animation_curve.h"
#include "engine/core/transform.h"
#include "engine/core/type_names.h"
#include "player/player_fsm_event.h"

namespace playertest {

using EventManageNs::EventManager;

// The curves are normalised: time 0 to 1 covers the whole move and the value scales its full
// speed. Halfway through the 1.5 s jump the curve gives 0.5, so the speed aimed at is 4 of 8.
PlayerControllerAttributeConfig TestConfig() {
  PlayerControllerAttributeConfig config;
  config.speedDampingPowerRange = {1.0f, 4.0f};
  config.speedDampingSpeedRange = {0.0f, 5.0f};
  config.jumpSpeedCurve = eng::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  config.dashSpeedCurve = eng::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
  config.canDashColor = kCanDash;
  config.noDashColor = kNoDash;
  return config;
}

// Sectors sort surface normals, which point from the surface towards the player, so the vectors
// look opposite to the names. A ceiling's normal (0, -1) lies between (-1, -1) and (1, -1) and
// therefore counts as Up.
std::vector<PlayerDetecter::ContactDirConfig> TestSectors() {
  return {
      {ContactDir::Up, {-1.0f, -1.0f}, {1.0f, -1.0f}},
      {ContactDir::Down, {-1.0f, 1.0f}, {1.0f, 1.0f}},
      {ContactDir::Left, {1.0f, -1.0f}, {1.0f, 1.0f}},
      {ContactDir::Right, {-1.0f, 1.0f}, {-1.0f, -1.0f}},
  };
}

namespace {

// Takes the box's centre, not a corner, and a turn about z in degrees.
eng::BoxCollider2D* StaticBox(const std::string& name, eng::Vector2 center, eng::Vector2 size, float degrees = 0.0f) {
  eng::GameObject* object = eng::GameObject::Create(name);
  object->transform()->SetPosition(center);
  object->transform()->SetEulerAngles({0.0f, 0.0f, degrees});
  auto* box = object->AddComponent<eng::BoxCollider2D>();
  box->SetSize(size);
  return box;
}

}  // namespace

void PlayerLevelTest::SetUp() {
  HeadlessTest::SetUp();
  ground = StaticBox("Ground", {0.0f, -0.5f}, {80.0f, 1.0f});
  // The offsets turn faces into centres. A wall 1 wide centred at 5.5 + 0.5 has its left face at
  // 5.5, and a ceiling 0.5 high centred at 3 + 0.25 has its underside at 3.
  wall = StaticBox("Wall", {kWallFaceX + 0.5f, 3.0f}, {1.0f, 6.0f});
  ceiling = StaticBox("Ceiling", {kCeilingX, kCeilingBottomY + 0.25f}, {4.0f, 0.5f});
  slope = StaticBox("Slope", {kSlopeX, 0.0f}, {8.0f, 2.0f}, kSlopeDegrees);
  slope->SetSharedMaterial(eng::PhysicsMaterial2D{1.0f, 0.0f});
}

PlayerParts BuildPlayer(eng::Vector2 position, const std::function<void(PlayerParts&)>& adjust) {
  PlayerParts p;
  p.object = eng::GameObject::Create("Player");
  // Stays inactive until the references below are set, so no component is activated half wired.
  p.object->SetActive(false);
  p.object->transform()->SetPosition(position);
  p.rb = p.object->AddComponent<eng::Rigidbody2D>();
  p.rb->SetFreezeRotation(true);
  p.rb->SetGravityScale(2.0f);
  p.collider = p.object->AddComponent<eng::CircleCollider2D>();
  p.collider->SetRadius(kRadius);
  p.detecter = p.object->AddComponent<PlayerDetecter>();
  p.controller = p.object->AddComponent<PlayerController>();
  p.animator = p.object->AddComponent<eng::Animator>();
  p.trail = p.object->AddComponent<eng::TrailRenderer>();

  eng::GameObject* sprite = eng::GameObject::Create("Sprite");
  sprite->transform()->SetParent(p.object->transform(), false);
  p.sprite = sprite->AddComponent<eng::SpriteRenderer>();

  eng::GameObject* light = eng::GameObject::Create("Light");
  light->transform()->SetParent(p.object->transform(), false);
  p.light = light->AddComponent<PlayerLight>();
  p.light->key = kLightKey;
  p.light->traceTarget = p.object->transform();

  p.detecter->PlayerCTRL = p.controller;
  p.detecter->dirConfigs = TestSectors();
  p.detecter->m_collider = p.collider;

  PlayerController& c = *p.controller;
  c.rb = p.rb;
  c.detecter = p.detecter;
  c.Config = TestConfig();
  c.animator = p.animator;
  c.spriteRenderer = p.sprite;
  c.playerCollider = p.collider;
  c.Skill1 = p.light;
  c.trailRenderer = p.trail;
  c.smoothMat = {kSmoothFriction, 0.0f};
  c.toughMat = {kToughFriction, 0.0f};

  // The check is needed because calling an empty std::function throws. Running after the wiring
  // lets a test override what was set above.
  if (adjust) adjust(p);
  p.object->SetActive(true);
  return p;
}

// The condition is tested after a frame and not before the first one, so one that already holds
// yields 1, not 0. The -1 on running out lets callers assert a result greater than 0.
int PlayerLevelTest::FramesUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 1; i <= maxFrames; ++i) {
    RunFrames(1);
    if (done()) return i;
  }
  return -1;
}

// The listeners capture this, which is why the log cannot be copied and must unregister itself.
StateEventLog::StateEventLog() {
  EventManager::AddListener<PlayerFSMEvent, PlayerStateEnum>(
      this, PlayerFSMEvent::OnStateEnter, [this](PlayerStateEnum s) { events.push_back("Enter:" + eng::EnumName(s)); });
  EventManager::AddListener<PlayerFSMEvent, PlayerStateEnum>(
      this, PlayerFSMEvent::OnStateExit, [this](PlayerStateEnum s) { events.push_back("Exit:" + eng::EnumName(s)); });
}

// Without this the bus would keep calling lambdas whose log is gone.
StateEventLog::~StateEventLog() {
  EventManager::RemoveListener(this, PlayerFSMEvent::OnStateEnter);
  EventManager::RemoveListener(this, PlayerFSMEvent::OnStateExit);
}

}  // namespace playertest
