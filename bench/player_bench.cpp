// Cost of one whole frame (one physics step, then the frame update) of a small level with the player moving:
// walking back and forth and jumping now and then. The same level without a player is the baseline, so the
// difference is what the player's sensor, controller and states add to a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/event/event_manager.h"
#include "engine/core/animation_curve.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reset_hooks.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "player/player_controller.h"
#include "player/player_detecter.h"

namespace {

constexpr float kFrame = 0.02f;
// Where the player turns round (the wall is at x = 11.5), and the frames between jumps.
constexpr float kTurnX = 6.0f;
constexpr long long kJumpEvery = 90;

void StaticBox(const std::string& name, eng::Vector2 center, eng::Vector2 size, float degrees = 0.0f) {
  eng::GameObject* object = eng::GameObject::Create(name);
  object->transform()->SetPosition(center);
  object->transform()->SetEulerAngles({0.0f, 0.0f, degrees});
  object->AddComponent<eng::BoxCollider2D>()->SetSize(size);
}

void BuildLevel() {
  StaticBox("Ground", {0.0f, -0.5f}, {80.0f, 1.0f});
  StaticBox("Wall", {12.0f, 3.0f}, {1.0f, 6.0f});
  StaticBox("Ceiling", {-8.0f, 3.25f}, {4.0f, 0.5f});
  StaticBox("Slope", {-25.0f, 0.0f}, {8.0f, 2.0f}, 30.0f);
}

PlayerController* SpawnPlayer() {
  eng::GameObject* object = eng::GameObject::Create("Player");
  object->SetActive(false);
  object->transform()->SetPosition(eng::Vector2{0.0f, 0.5f});
  auto* rb = object->AddComponent<eng::Rigidbody2D>();
  rb->SetFreezeRotation(true);
  rb->SetGravityScale(2.0f);
  auto* collider = object->AddComponent<eng::CircleCollider2D>();
  auto* detecter = object->AddComponent<PlayerDetecter>();
  auto* controller = object->AddComponent<PlayerController>();
  eng::GameObject* sprite = eng::GameObject::Create("Sprite");
  sprite->transform()->SetParent(object->transform(), false);

  detecter->PlayerCTRL = controller;
  detecter->m_collider = collider;
  detecter->dirConfigs = {{ContactDir::Up, {-1, -1}, {1, -1}},
                          {ContactDir::Down, {-1, 1}, {1, 1}},
                          {ContactDir::Left, {1, -1}, {1, 1}},
                          {ContactDir::Right, {-1, 1}, {-1, -1}}};
  controller->rb = rb;
  controller->detecter = detecter;
  controller->animator = object->AddComponent<eng::Animator>();
  controller->spriteRenderer = sprite->AddComponent<eng::SpriteRenderer>();
  controller->playerCollider = collider;
  controller->trailRenderer = object->AddComponent<eng::TrailRenderer>();
  controller->smoothMat = {0.0f, 0.0f};
  controller->toughMat = {1.0f, 0.0f};
  PlayerControllerAttributeConfig& config = controller->Config;
  config.speedDampingPowerRange = {1.0f, 6.0f};
  config.speedDampingSpeedRange = {0.0f, 5.0f};
  config.jumpSpeedCurve = eng::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  config.dashSpeedCurve = eng::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
  object->SetActive(true);
  return controller;
}

class Level {
 public:
  explicit Level(bool withPlayer) {
    eng::Log::SetEcho(false);
    eng::RunResetHooks();
    engine_ = std::make_unique<eng::Engine>();
    BuildLevel();
    if (withPlayer) player_ = SpawnPlayer();
    for (int i = 0; i < 10; ++i) Frame();  // settled on the ground
  }
  ~Level() {
    engine_.reset();
    eng::RunResetHooks();
    eng::Log::SetEcho(true);
  }
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;

  PlayerController* player() const { return player_; }

  void Frame() {
    if (player_) Drive();
    engine_->Step(kFrame);
    ++frame_;
  }

 private:
  // Back and forth between the turning points, so that the player never leaves the ground's span.
  void Drive() {
    const float x = player_->RB()->position().x;
    if (x > kTurnX) heading_ = -1.0f;
    if (x < -kTurnX) heading_ = 1.0f;
    player_->SetInput({heading_, 0.0f});
    if (frame_ % kJumpEvery == 0) player_->RequestJump();
  }

  std::unique_ptr<eng::Engine> engine_;
  PlayerController* player_ = nullptr;
  long long frame_ = 0;
  float heading_ = 1.0f;
};

void BM_LevelFrame(benchmark::State& state) {
  Level level(false);
  for (auto _ : state) level.Frame();
}

void BM_LevelFrameWithMovingPlayer(benchmark::State& state) {
  Level level(true);
  for (auto _ : state) level.Frame();
  // A player that fell out of the level or stands still would measure the wrong thing.
  const eng::Vector2 at = level.player()->RB()->position();
  if (at.y < 0.0f || at.y > 10.0f || std::abs(at.x) > kTurnX + 5.0f) state.SkipWithError("the player left the level");
  state.counters["speed"] = level.player()->GetVelocity().magnitude();
}

BENCHMARK(BM_LevelFrame);
BENCHMARK(BM_LevelFrameWithMovingPlayer);

}  // namespace

BENCHMARK_MAIN();
