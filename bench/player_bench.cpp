// Cost of one whole frame (one physics step, then the frame update) with the player moving: walking back and forth
// and jumping now and then.
//
// BM_LevelFrame, BM_LevelFrameWithMovingPlayer: a small level, without and with the player; the difference is what
// the player's sensor, controller and states add to a frame. speed: the player's speed at the end.
// BM_LightSceneFrameWithPlayer: the light benchmark scene (light_scene.h) with the player walking and hopping along
// its ground, light on and carried, one frame per iteration over one round (kRound frames). First, in the same run,
// as many frames of the scene without the player, its own light moving as in the light benchmark, are timed as the
// baseline. Counters, frame_ for the player's frames and base_ for the baseline's: us (time of a step), plain_us (of
// the steps that did not rebuild the ground's 1,500-vertex collider), rays (the light's), clips (booleans the
// polygon manager sent to Clipper), rebuilt (colliders rebuilt), ground_rebuilt (share of frames that rebuilt the
// ground); ratio, extra_us, plain_ratio, plain_extra_us: the player's frames against the baseline's. travelled:
// units the player walked; jumps: jumps asked for; lowest_clearance: the least height of its centre over the uncut
// ground under it (about its radius, 0.5, when it never sank into a hole the light cut).
//
// Run: bench_player_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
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
#include "frame_times.h"
#include "player/player_controller.h"
#include "light/polygon_manager.h"
#include "light_scene.h"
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

PlayerController* SpawnPlayer(eng::Vector2 at) {
  eng::GameObject* object = eng::GameObject::Create("Player");
  object->SetActive(false);
  object->transform()->SetPosition(at);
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
    if (withPlayer) player_ = SpawnPlayer({0.0f, 0.5f});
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

// ---------------------------------------------------------------- in the light benchmark scene

using Clock = std::chrono::steady_clock;

using benchframes::Microseconds;

// The player walks the ground between the first two reflecters, whose rays would dig the ground from under it, and
// turns at each end. Its light aims 45 degrees up ahead of it: it lights the level over the player and leaves the
// ground under it whole.
constexpr float kLitStartX = 20.0f;
constexpr float kLitLeftX = 16.0f;
constexpr float kLitRightX = 34.0f;
eng::Vector2 LitAim(float heading) { return {heading, 1.0f}; }

// Every column of the ground is half a unit above or below the last: as high as the player's radius, too steep to
// walk up. The player hops them: with its jump shortened to 0.2 seconds up it clears a step and stays under the
// boxes, which its full jump (1.5 seconds up, 6 units high) would carry it into.
constexpr float kHopUpDuration = 0.2f;
// With no headway of kHeadway for kStuckFrames frames it hops; after kFruitlessHops hops that got it nowhere it
// turns round.
constexpr float kHeadway = 0.5f;
constexpr long long kStuckFrames = 15;
constexpr int kFruitlessHops = 3;

// What the frames of the scene cost and did, summed; plain: the frames that did not rebuild the ground.
struct PassCounts {
  Clock::duration time{}, plainTime{};
  double frames = 0, plainFrames = 0, rays = 0, clips = 0, rebuilt = 0, groundRebuilt = 0;
};

// The light benchmark scene with its "base" owners: with its own light moving as the light benchmark moves it, or
// with the player carrying the light instead.
class LitLevel {
 public:
  explicit LitLevel(bool withPlayer)
      : scene_(true, withPlayer ? std::nullopt : std::optional(lightscene::Aim::Across)) {
    eng::Log::SetEcho(false);
    if (withPlayer) {
      // Dropped onto the ground from just over it.
      player_ = SpawnPlayer({kLitStartX, GroundTopNear(kLitStartX) + 0.55f});
      player_->Config.jumpUpDuration = kHopUpDuration;
      light_ = lightscene::AddLight(player_->transform(), LitAim(heading_), true);
      player_->Skill1 = light_;
    } else {
      light_ = &scene_.light();
      light_->Enable();
    }
    for (int i = 0; i < 25; ++i) scene_.engine().Step(kFrame);  // started and landed
    if (player_) {
      player_->ActivateSkill1();
      light_->SetDir(LitAim(heading_), true);
      lastX_ = headwayX_ = player_->RB()->position().x;
    }
  }
  ~LitLevel() { eng::Log::SetEcho(true); }
  LitLevel(const LitLevel&) = delete;
  LitLevel& operator=(const LitLevel&) = delete;

  const PassCounts& counts() const { return counts_; }
  float travelled() const { return travelled_; }
  long jumps() const { return jumps_; }
  // The least height of the player's centre over the uncut column under it: about its radius (0.43 in a one-column
  // pit) while it stands on the ground, less once it sank into a hole the light cut.
  float lowestClearance() const { return lowestClearance_; }
  // Its centre went lower than its radius over the ground's bottom.
  bool fellThrough() const { return fellThrough_; }
  // Standing on the ground, not on something over it.
  bool PlayerOnGround() const {
    const eng::Vector2 at = player_->RB()->position();
    return player_->Detecter()->HasDir(ContactDir::Down) && at.y < GroundTopNear(at.x) + 0.6f;
  }

  // The top of the highest column the player could touch at x.
  float GroundTopNear(float x) const {
    return std::max({scene_.GroundTop(x - 0.5f), scene_.GroundTop(x), scene_.GroundTop(x + 0.5f)});
  }

  std::uint64_t Rebuilds() const {
    std::uint64_t total = 0;
    for (const eng::PolygonCollider2D* collider : scene_.colliders()) total += collider->rebuildCount();
    return total;
  }

  void Frame() {
    PolygonNs::PolygonManager& manager = *PolygonNs::PolygonManager::Instance();
    const std::uint64_t clips = manager.passStats().clips.clipperCalls;
    const std::uint64_t groundBuilds = scene_.ground()->rebuildCount();
    const std::uint64_t builds = Rebuilds();
    if (player_) {
      Drive();
    } else {
      scene_.MoveLight(frame_);
    }
    const auto start = Clock::now();
    scene_.engine().Step(kFrame);
    const Clock::duration took = Clock::now() - start;
    ++frame_;
    if (player_) {
      const eng::Vector2 at = player_->RB()->position();
      travelled_ += std::abs(at.x - lastX_);
      lastX_ = at.x;
      lowestClearance_ = std::min(lowestClearance_, at.y - scene_.GroundTop(at.x));
      fellThrough_ = fellThrough_ || at.y < 0.5f;
    }
    counts_.time += took;
    counts_.frames += 1;
    counts_.rays += static_cast<double>(light_->lines.size());
    counts_.clips += static_cast<double>(manager.passStats().clips.clipperCalls - clips);
    counts_.rebuilt += static_cast<double>(Rebuilds() - builds);
    if (scene_.ground()->rebuildCount() != groundBuilds) {
      counts_.groundRebuilt += 1;
    } else {
      counts_.plainTime += took;
      counts_.plainFrames += 1;
    }
  }

 private:
  void Drive() {
    const float x = player_->RB()->position().x;
    const float was = heading_;
    if (x > kLitRightX) heading_ = -1.0f;
    if (x < kLitLeftX) heading_ = 1.0f;
    if ((x - headwayX_) * heading_ > kHeadway) {
      headwayX_ = x;
      headwayFrame_ = frame_;
      fruitlessHops_ = 0;
    }
    const bool stuck = frame_ - headwayFrame_ > kStuckFrames;
    if (stuck) {
      headwayFrame_ = frame_;
      if (++fruitlessHops_ > kFruitlessHops) heading_ = -heading_;
    }
    if (heading_ != was) {
      headwayX_ = x;
      fruitlessHops_ = 0;
      if (player_->CurrentSkill()) light_->SetDir(LitAim(heading_), heading_ > 0.0f);
    }
    player_->SetInput({heading_, 0.0f});
    if (stuck || frame_ % kJumpEvery == 0) {
      player_->RequestJump();
      ++jumps_;
    }
  }

  lightscene::LightLevel scene_;
  PlayerController* player_ = nullptr;
  PlayerLight* light_ = nullptr;
  long long frame_ = 0;
  PassCounts counts_;
  float heading_ = 1.0f;
  float lastX_ = 0.0f;
  float travelled_ = 0.0f;
  float lowestClearance_ = 100.0f;
  bool fellThrough_ = false;
  long jumps_ = 0;
  float headwayX_ = 0.0f;
  long long headwayFrame_ = 0;
  int fruitlessHops_ = 0;
};

double FrameUs(const PassCounts& counts) { return Microseconds(counts.time) / counts.frames; }
double PlainFrameUs(const PassCounts& counts) { return Microseconds(counts.plainTime) / counts.plainFrames; }

void ReportCounts(benchmark::State& state, const PassCounts& counts, const std::string& prefix) {
  state.counters[prefix + "us"] = FrameUs(counts);
  state.counters[prefix + "plain_us"] = PlainFrameUs(counts);
  state.counters[prefix + "rays"] = counts.rays / counts.frames;
  state.counters[prefix + "clips"] = counts.clips / counts.frames;
  state.counters[prefix + "rebuilt"] = counts.rebuilt / counts.frames;
  state.counters[prefix + "ground_rebuilt"] = counts.groundRebuilt / counts.frames;
}

void BM_LightSceneFrameWithPlayer(benchmark::State& state) {
  PassCounts base;
  {
    LitLevel level(false);
    for (benchmark::IterationCount i = 0; i < state.max_iterations; ++i) level.Frame();
    base = level.counts();
  }

  LitLevel level(true);
  if (!level.PlayerOnGround()) {
    state.SkipWithError("the player did not land on the ground");
    return;
  }
  for (auto _ : state) level.Frame();
  // A player that fell through the ground or stood still would measure the wrong thing.
  if (level.fellThrough()) state.SkipWithError("the player fell through the ground");
  if (level.travelled() < 10.0f) state.SkipWithError("the player hardly moved");

  const PassCounts& lit = level.counts();
  ReportCounts(state, lit, "frame_");
  ReportCounts(state, base, "base_");
  state.counters["ratio"] = FrameUs(lit) / FrameUs(base);
  state.counters["extra_us"] = FrameUs(lit) - FrameUs(base);
  if (lit.plainFrames > 0 && base.plainFrames > 0) {
    state.counters["plain_ratio"] = PlainFrameUs(lit) / PlainFrameUs(base);
    state.counters["plain_extra_us"] = PlainFrameUs(lit) - PlainFrameUs(base);
  }
  state.counters["travelled"] = level.travelled();
  state.counters["jumps"] = static_cast<double>(level.jumps());
  state.counters["lowest_clearance"] = level.lowestClearance();
}
BENCHMARK(BM_LightSceneFrameWithPlayer)->Iterations(lightscene::kRound)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
