// Cost of the player light's cast, and of a whole frame in which the moving light cuts the level's colliders, each
// against the same work done straight through the libraries underneath (Box2D ray casts, Clipper booleans, the GLU
// tessellator) in the same iterations. Times are the game's; counters give the raw libraries' time and the ratio.
//
// BM_LightCast: one cast per iteration. rays and hits: rays cast and the hits their casts returned; raw_us: the same
// rays through b2World::RayCast.
// BM_LightFrame: one engine frame per iteration over one round of the light along the level, aimed across it or into
// the ground. clips: booleans the polygon manager sent to Clipper; raw_booleans: the same differences plus the
// unions that rebuilt colliders start from, done raw; rebuilt and fixtures: colliders rebuilt and the fixtures they
// got; ground_rebuilt: share of frames that rebuilt the ground's 1,500-vertex collider; plain_*: the frames that
// did not. raw_us: the same rays, booleans and triangulations straight through the libraries.
//
// Run: bench_light_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <GL/glu.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <polyclipping/clipper.hpp>

#include "raw_clipper.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reset_hooks.h"
#include "engine/core/transform.h"
#include "engine/geometry/bounds.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/composite_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/tilemap.h"
#include "engine/physics/tilemap_collider2d.h"
#include "light/collider_polygon_owner.h"
#include "light/player_light.h"
#include "light/player_light_blocker.h"
#include "light/player_light_converter.h"
#include "light/player_light_reflecter.h"
#include "light/polygon_manager.h"
#include "light/tile_collider_owner.h"

namespace {

using Clock = std::chrono::steady_clock;
using eng::Vector2;

double Microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// ---------------------------------------------------------------- the rays the light cast

// A reflecter that keeps each batch it sends on, so the bench knows every ray as it was cast (the light shortens the
// rays it stores once they hit something).
class RecordingReflecter : public PlayerLightReflecter {
 public:
  inline static std::vector<std::vector<Line>> batches;

  const std::vector<Line>* Submit() override {
    batches.push_back(lines);
    return PlayerLightReflecter::Submit();
  }
};

// The rays of the latest cast at their cast lengths: the fan, then every batch of more than one ray.
void CastRays(const PlayerLight& light, std::vector<Line>& rays) {
  rays.clear();
  if (light.rayCount > 1 && light.lines.size() >= static_cast<std::size_t>(light.rayCount)) {
    for (int i = 0; i < light.rayCount; ++i) {
      const Line& line = light.lines[static_cast<std::size_t>(i)];
      rays.emplace_back(line.Position, line.Dir, light.lineLenth);
    }
  }
  for (const std::vector<Line>& batch : RecordingReflecter::batches) {
    if (batch.size() > 1) rays.insert(rays.end(), batch.begin(), batch.end());
  }
}

// What the light's ray casts returned: at most its hit capacity per ray.
int EngineHits(const std::vector<Line>& rays) {
  std::array<eng::RaycastHit2D, PlayerLight::kHitCapacity> hits;
  int total = 0;
  for (const Line& ray : rays) {
    total += eng::Physics2D::Raycast(ray.Position, ray.Dir, hits.data(), PlayerLight::kHitCapacity, ray.Distance);
  }
  return total;
}

// ---------------------------------------------------------------- the raw libraries

class RawRays : public b2RayCastCallback {
 public:
  // Every fixture along each ray, as a caller of b2World::RayCast collects them.
  void Cast(const b2World& world, const std::vector<Line>& rays) {
    for (const Line& ray : rays) {
      const Vector2 end = ray.Position + ray.Distance * ray.Dir.normalized();
      hits_.clear();
      world.RayCast(this, b2Vec2(ray.Position.x, ray.Position.y), b2Vec2(end.x, end.y));
      benchmark::DoNotOptimize(hits_.data());
    }
  }
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float fraction) override {
    hits_.push_back({fixture, point, fraction});
    return 1.0f;
  }

 private:
  struct Hit {
    b2Fixture* fixture;
    b2Vec2 point;
    float fraction;
  };
  std::vector<Hit> hits_;
};

using rawclipper::FromClipper;
using rawclipper::ToClipper;

// A boolean by hand: scale, clip, scale back.
eng::PathsD RawBoolean(ClipperLib::ClipType op, const eng::PathsD& subject, const eng::PathsD* clip) {
  ClipperLib::Clipper clipper;
  clipper.AddPaths(ToClipper(subject), ClipperLib::ptSubject, true);
  if (clip) clipper.AddPaths(ToClipper(*clip), ClipperLib::ptClip, true);
  ClipperLib::Paths solution;
  clipper.Execute(op, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  return FromClipper(solution);
}

// The GLU tessellator driven directly: one tessellator, float triangle corners out.
class RawTessellator {
 public:
  RawTessellator() : tess_(gluNewTess()) {
    gluTessCallback(tess_, GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(&Begin));
    gluTessCallback(tess_, GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(&End));
    gluTessCallback(tess_, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<_GLUfuncptr>(&EdgeFlag));
    gluTessCallback(tess_, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&Vertex));
    gluTessCallback(tess_, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&Combine));
    gluTessProperty(tess_, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tess_, 0.0, 0.0, 1.0);
  }
  ~RawTessellator() { gluDeleteTess(tess_); }
  RawTessellator(const RawTessellator&) = delete;
  RawTessellator& operator=(const RawTessellator&) = delete;

  std::size_t Triangulate(const eng::PathsD& paths) {
    input_.clear();
    for (const eng::PathD& path : paths) {
      for (const eng::PointD& p : path) input_.push_back({p.x, p.y, 0.0});
    }
    corners_.clear();
    combined_.clear();
    gluTessBeginPolygon(tess_, this);
    std::size_t next = 0;
    for (const eng::PathD& path : paths) {
      gluTessBeginContour(tess_);
      for (std::size_t i = 0; i < path.size(); ++i, ++next) gluTessVertex(tess_, input_[next].data(), input_[next].data());
      gluTessEndContour(tess_);
    }
    gluTessEndPolygon(tess_);
    return corners_.size() / 3;
  }

 private:
  static void Begin(GLenum, void*) {}
  static void End(void*) {}
  static void EdgeFlag(GLboolean, void*) {}
  static void Vertex(void* vertex, void* data) {
    const auto* v = static_cast<const GLdouble*>(vertex);
    static_cast<RawTessellator*>(data)->corners_.push_back({static_cast<float>(v[0]), static_cast<float>(v[1])});
  }
  static void Combine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* data) {
    auto& combined = static_cast<RawTessellator*>(data)->combined_;
    combined.push_back({coords[0], coords[1], coords[2]});
    *out = combined.back().data();
  }

  GLUtesselator* tess_;
  std::vector<std::array<GLdouble, 3>> input_;
  std::deque<std::array<GLdouble, 3>> combined_;
  std::vector<Vector2> corners_;
};

// ---------------------------------------------------------------- the scene

constexpr float kLevelLeft = 0.0f;
constexpr float kLevelRight = 100.0f;
constexpr float kLightHeight = 9.0f;

enum class Aim { Across, IntoTheGround };

Vector2 AimDirection(Aim aim) { return aim == Aim::Across ? Vector2(1.0f, -0.15f) : Vector2(1.0f, -1.0f); }

// The light goes along the level and back at 5 units a second (0.1 a frame); a frame benchmark covers one round.
constexpr float kStep = 0.1f;
constexpr long kLeg = static_cast<long>((kLevelRight - kLevelLeft - 8.0f) / kStep);
constexpr long kRound = 2 * kLeg;

float LightX(long frame) {
  const long phase = frame % kRound;
  const long along = phase < kLeg ? phase : 2 * kLeg - phase;
  return kLevelLeft + 4.0f + kStep * static_cast<float>(along);
}

// A star of `vertices` points, counter-clockwise.
std::vector<Vector2> Star(std::mt19937& random, float radius, int vertices) {
  std::uniform_real_distribution<float> wobble(0.6f, 1.0f);
  std::vector<Vector2> points;
  for (int i = 0; i < vertices; ++i) {
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(vertices);
    const float r = radius * wobble(random);
    points.emplace_back(r * std::cos(angle), r * std::sin(angle));
  }
  return points;
}

// A headless engine with the light's level: 300 static boxes, 50 triggers on the layer rays ignore, 4 reflecters,
// 3 blockers and 2 converters over a strip of ground; with `owners`, 60 "base" collider owners of 20 to 60 vertices
// and the ground as a "base" tile owner of a 1,500-vertex outline.
class LightLevel {
 public:
  LightLevel(bool owners, Aim aim) {
    eng::RunResetHooks();
    engine_ = std::make_unique<eng::Engine>();
    std::mt19937 random(2024);
    std::uniform_real_distribution<float> x(kLevelLeft, kLevelRight), y(4.5f, 16.0f), size(0.2f, 0.8f),
        turn(0.0f, 90.0f);

    for (int i = 0; i < 300; ++i) Box("rock", {x(random), y(random)}, {size(random), size(random)}, turn(random));
    for (int i = 0; i < 50; ++i) {
      eng::BoxCollider2D* trigger = Box("zone", {x(random), y(random)}, {3.0f * size(random), 3.0f * size(random)}, 0);
      trigger->SetIsTrigger(true);
      trigger->gameObject()->SetLayer(2);
    }
    for (int i = 0; i < 4; ++i) {
      Box("mirror", {15.0f + 25.0f * static_cast<float>(i), 7.0f}, {0.3f, 3.0f}, 35.0f)
          ->gameObject()
          ->AddComponent<RecordingReflecter>();
    }
    for (int i = 0; i < 3; ++i) {
      Box("wall", {25.0f + 28.0f * static_cast<float>(i), 10.0f}, {1.0f, 1.0f}, 0)
          ->gameObject()
          ->AddComponent<PlayerLightBlocker>();
    }
    for (int i = 0; i < 2; ++i) {
      eng::GameObject* crystal = eng::GameObject::Create("crystal");
      crystal->SetActive(false);
      crystal->transform()->SetPosition(Vector2(32.0f + 40.0f * static_cast<float>(i), 6.5f));
      auto* collider = crystal->AddComponent<eng::PolygonCollider2D>();
      collider->SetPoints({{0, 0}, {1.5f, 0}, {1.5f, 1.5f}, {0, 1.5f}});
      crystal->AddComponent<PlayerLightConverter>()->key = "glow";
      crystal->SetActive(true);
      colliders_.push_back(collider);
    }
    if (owners) {
      std::uniform_real_distribution<float> radius(0.5f, 2.0f);
      std::uniform_int_distribution<int> vertices(20, 60);
      for (int i = 0; i < 60; ++i) {
        eng::GameObject* object = eng::GameObject::Create("ledge");
        object->SetActive(false);
        object->transform()->SetPosition(Vector2(x(random), y(random)));
        auto* collider = object->AddComponent<eng::PolygonCollider2D>();
        collider->SetPoints(Star(random, radius(random), vertices(random)));
        object->AddComponent<PolygonNs::ColliderPolygonOwner>()->key = "base";
        object->SetActive(true);
        colliders_.push_back(collider);
      }
      colliders_.push_back(Ground(random));
    }

    eng::GameObject* player = eng::GameObject::Create("player");
    player_ = player->transform();
    player_->SetPosition(Vector2(LightX(0), kLightHeight));
    eng::GameObject* lamp = eng::GameObject::Create("light");
    lamp->transform()->SetParent(player_, false);
    light_ = lamp->AddComponent<PlayerLight>();
    light_->key = "base_changer";
    light_->traceTarget = player_;
    light_->SetDir(AimDirection(aim), true);
  }

  ~LightLevel() {
    engine_.reset();
    eng::RunResetHooks();
  }
  LightLevel(const LightLevel&) = delete;
  LightLevel& operator=(const LightLevel&) = delete;

  eng::Engine& engine() { return *engine_; }
  PlayerLight& light() { return *light_; }
  void MoveLight(long frame) { player_->SetPosition(Vector2(LightX(frame), kLightHeight)); }
  // Every collider that receives polygons: the converters, then the owners and the ground when present.
  const std::vector<eng::PolygonCollider2D*>& colliders() const { return colliders_; }
  eng::PolygonCollider2D* ground() const { return colliders_.size() > 2 ? colliders_.back() : nullptr; }

 private:
  static eng::BoxCollider2D* Box(const char* name, Vector2 center, Vector2 size, float degrees) {
    eng::GameObject* object = eng::GameObject::Create(name);
    object->transform()->SetPosition(center);
    object->transform()->SetEulerAngles({0, 0, degrees});
    auto* box = object->AddComponent<eng::BoxCollider2D>();
    box->SetSize(size);
    return box;
  }

  // 750 columns of ground half a unit wide under the level, each a step up or down from the last (a random walk
  // between 1 and 4 units high): an outline of about 1,500 vertices.
  static eng::PolygonCollider2D* Ground(std::mt19937& random) {
    eng::GameObject* object = eng::GameObject::Create("ground");
    object->SetActive(false);
    object->transform()->SetPosition(Vector2(kLevelLeft - 150.0f, 0.0f));
    auto* map = object->AddComponent<eng::Tilemap>();
    map->SetCellSize({0.5f, 0.5f});
    std::bernoulli_distribution up(0.5);
    int height = 4;
    for (int column = 0; column < 750; ++column) {
      for (int row = 0; row < height; ++row) map->SetTile({column, row}, true);
      height = height == 2 ? 3 : height == 8 ? 7 : height + (up(random) ? 1 : -1);
    }
    object->AddComponent<eng::TilemapCollider2D>()->SetUsedByComposite(true);
    object->AddComponent<eng::CompositeCollider2D>();
    auto* owner = object->AddComponent<PolygonNs::TileColliderOwner>();
    owner->key = "base";
    object->SetActive(true);
    return owner->polygonCollider.get();
  }

  std::unique_ptr<eng::Engine> engine_;
  eng::Transform* player_ = nullptr;
  PlayerLight* light_ = nullptr;
  std::vector<eng::PolygonCollider2D*> colliders_;
};

// ---------------------------------------------------------------- the cast alone

void BM_LightCast(benchmark::State& state) {
  LightLevel level(false, Aim::Across);
  PlayerLight& light = level.light();
  const b2World& world = eng::PhysicsWorld2D::Current().box2d();
  RawRays raw;
  std::vector<Line> rays;
  Clock::duration cast{}, rawCast{};
  double rayCount = 0, hitCount = 0, polygons = 0;
  long frame = 0;
  for (auto _ : state) {
    level.MoveLight(frame++);
    RecordingReflecter::batches.clear();
    const auto start = Clock::now();
    const eng::PathsD& result = light.GetInputPolygons();
    const auto end = Clock::now();
    benchmark::DoNotOptimize(result.data());
    CastRays(light, rays);
    const auto rawStart = Clock::now();
    raw.Cast(world, rays);
    const auto rawEnd = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    cast += end - start;
    rawCast += rawEnd - rawStart;
    rayCount += static_cast<double>(rays.size());
    hitCount += EngineHits(rays);
    polygons += static_cast<double>(result.size());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["rays"] = rayCount / n;
  state.counters["hits"] = hitCount / n;
  state.counters["polygons"] = polygons / n;
  state.counters["cast_us"] = Microseconds(cast) / n;
  state.counters["raw_us"] = Microseconds(rawCast) / n;
  state.counters["ratio"] = Microseconds(cast) / Microseconds(rawCast);
}
BENCHMARK(BM_LightCast)->Iterations(4 * kRound)->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- the whole frame

// Grid bounds as the manager's culled booleans take them: a boolean whose bounds miss is answered without Clipper.
eng::PathBounds GridBounds(const eng::PathsD& paths) {
  const eng::PathBounds b = eng::GetBounds(paths);
  if (b.empty()) return b;
  return {std::round(b.minX * rawclipper::kScale), std::round(b.minY * rawclipper::kScale), std::round(b.maxX * rawclipper::kScale),
          std::round(b.maxY * rawclipper::kScale)};
}

eng::PathsD ColliderPaths(const eng::PolygonCollider2D& collider) {
  eng::PathsD paths;
  std::vector<Vector2> points;
  for (int i = 0; i < collider.pathCount(); ++i) {
    collider.GetPath(i, points);
    eng::PathD& path = paths.emplace_back();
    for (Vector2 p : points) path.push_back({p.x, p.y});
  }
  return paths;
}

// One frame: the engine's step with the light moved, then the same rays, the same Clipper booleans (the "base"
// entries whose bounds meet the light's, and the unions that rebuilt colliders start from) and the same
// triangulations straight through the libraries.
void BM_LightFrame(benchmark::State& state) {
  const Aim aim = state.range(0) == 0 ? Aim::Across : Aim::IntoTheGround;
  LightLevel level(true, aim);
  PlayerLight& light = level.light();
  light.Enable();
  eng::Engine& engine = level.engine();
  PolygonNs::PolygonManager& manager = *PolygonNs::PolygonManager::Instance();
  const b2World& world = eng::PhysicsWorld2D::Current().box2d();
  const std::vector<eng::PolygonCollider2D*>& colliders = level.colliders();

  long frame = 0;
  for (; frame < 10; ++frame) {
    level.MoveLight(frame);
    engine.Step(0.02f);
  }
  std::vector<std::uint64_t> writes, rebuilds;
  std::vector<eng::PathsD> written;
  for (const eng::PolygonCollider2D* collider : colliders) {
    writes.push_back(collider->writeCount());
    rebuilds.push_back(collider->rebuildCount());
    written.push_back(ColliderPaths(*collider));
  }

  RawRays rawRays;
  RawTessellator tessellator;
  std::vector<Line> rays;
  std::vector<const eng::PathsD*> subjects;
  std::vector<const eng::PathsD*> rebuilt;
  Clock::duration game{}, raw{};
  // The same for the frames in which the ground's 1,500-vertex collider was not rebuilt.
  Clock::duration plainGame{}, plainRaw{};
  double plainFrames = 0;
  double rayCount = 0, clipperCalls = 0, rawBooleans = 0, collidersRebuilt = 0, fixtures = 0, groundRebuilt = 0;
  for (auto _ : state) {
    level.MoveLight(frame++);
    RecordingReflecter::batches.clear();
    const std::uint64_t clipsBefore = manager.passStats().clips.clipperCalls;
    const auto start = Clock::now();
    engine.Step(0.02f);
    const auto end = Clock::now();

    // What the frame did.
    CastRays(light, rays);
    PolygonNs::GamePolygonGroup* changer = nullptr;
    PolygonNs::GamePolygonGroup* base = nullptr;
    manager.TryGetGroup("base_changer", changer);
    manager.TryGetGroup("base", base);
    subjects.clear();
    const eng::PathBounds lit = GridBounds(changer->cacheData);
    for (const auto& data : base->datas) {
      if (GridBounds(data->basePolygons).Overlaps(lit)) subjects.push_back(&data->basePolygons);
    }
    rebuilt.clear();
    bool groundRebuiltNow = false;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
      if (colliders[i]->rebuildCount() == rebuilds[i]) continue;
      rebuilds[i] = colliders[i]->rebuildCount();
      rebuilt.push_back(&written[i]);
      ++collidersRebuilt;
      fixtures += colliders[i]->fixtureCount();
      if (colliders[i] == level.ground()) groundRebuiltNow = true;
    }

    const auto rawStart = Clock::now();
    rawRays.Cast(world, rays);
    for (const eng::PathsD* subject : subjects) {
      benchmark::DoNotOptimize(RawBoolean(ClipperLib::ctDifference, *subject, &changer->cacheData).data());
    }
    for (const eng::PathsD* paths : rebuilt) {
      benchmark::DoNotOptimize(tessellator.Triangulate(RawBoolean(ClipperLib::ctUnion, *paths, nullptr)));
    }
    const auto rawEnd = Clock::now();

    // Paths written this frame are built into fixtures at the next frame's physics step.
    for (std::size_t i = 0; i < colliders.size(); ++i) {
      if (colliders[i]->writeCount() == writes[i]) continue;
      writes[i] = colliders[i]->writeCount();
      written[i] = ColliderPaths(*colliders[i]);
    }

    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    game += end - start;
    raw += rawEnd - rawStart;
    if (groundRebuiltNow) {
      ++groundRebuilt;
    } else {
      plainGame += end - start;
      plainRaw += rawEnd - rawStart;
      ++plainFrames;
    }
    rayCount += static_cast<double>(rays.size());
    clipperCalls += static_cast<double>(manager.passStats().clips.clipperCalls - clipsBefore);
    rawBooleans += static_cast<double>(subjects.size() + rebuilt.size());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["frame_us"] = Microseconds(game) / n;
  state.counters["raw_us"] = Microseconds(raw) / n;
  state.counters["ratio"] = Microseconds(game) / Microseconds(raw);
  state.counters["rays"] = rayCount / n;
  state.counters["clips"] = clipperCalls / n;
  state.counters["raw_booleans"] = rawBooleans / n;
  state.counters["rebuilt"] = collidersRebuilt / n;
  state.counters["fixtures"] = fixtures / n;
  state.counters["ground_rebuilt"] = groundRebuilt / n;
  if (plainFrames > 0) {
    state.counters["plain_frame_us"] = Microseconds(plainGame) / plainFrames;
    state.counters["plain_raw_us"] = Microseconds(plainRaw) / plainFrames;
    state.counters["plain_ratio"] = Microseconds(plainGame) / Microseconds(plainRaw);
  }
}
BENCHMARK(BM_LightFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("into_ground")
    ->Iterations(kRound)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
