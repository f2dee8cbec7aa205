// Cost of the player light's cast, and of a whole frame in which the moving light cuts the level's colliders, each
// against the same work done straight through the libraries underneath (Box2D ray casts, Clipper booleans, the GLU
// tessellator, Box2D fixtures) in the same iterations. Times are the game's; counters give the raw libraries' time
// and the ratio. The scene is light_scene.h's.
//
// BM_LightCast: one cast per iteration with the light moved on, after the engine step a game runs between casts
// (nothing in it moves or changes a fixture). rays and hits: rays cast and the hits the timed cast's rays returned;
// cast_us: that cast; raw_us: the same rays through b2World::RayCast with the light's layer mask, raw_hits what those
// returned; ratio: cast_us / raw_us. Then, with the light where it is, a step and the cast again (still_cast_us: the
// fan kept from the last cast answers it; still_over_steady: its ratio to steady_cast_us). Then another step and the
// cast with the light turned by a hair (after_step_us), and once more turned by another with no step between
// (steady_cast_us): both are cast anew over the fixtures gathered before, and cast_after_step is their ratio. Then a
// collider far from every ray is reshaped, a step builds it, and the cast again, turned by a third hair
// (after_far_change_us): cast_after_far_change is its ratio to steady_cast_us.
// BM_LightFrame: one engine frame per iteration over one round of the light along the level, aimed across it or into
// the ground. clips: booleans the polygon manager sent to Clipper; raw_booleans: the same booleans done raw (the
// differences of the "base" subjects, or of the ground's strips, whose regions meet the light's, each with the clip the
// manager gave Clipper: a large light trimmed to the subject's bounds); raw_tessellations:
// the triangulations the rebuilt colliders needed (a whole small collider; the changed cells of the ground), done
// raw; rebuilt: colliders rebuilt; fixtures: fixtures those rebuilds made (a patch keeps the unchanged ones) and
// destroyed: those they destroyed, which the raw side makes and destroys as well; ground_rebuilt: share of frames that
// rebuilt the ground's 1,500-vertex collider; plain_*: the frames that did not. raw_us: the same rays, booleans,
// triangulations and fixtures straight through the libraries, raw_rays_us the rays' share; cut_ratio: frame_us /
// raw_us. rebuild_us: the collider rebuilds of the frame (the physics world's sync of the colliders written last
// frame); raw_glu_us: the raw triangulations of the same cells; rebuild_over_glu: their ratio; raw_fixtures_us: the
// raw side's fixture changes (as many made and destroyed as the rebuilds made and destroyed), which rebuild_us
// includes. naive_raw_us: what the libraries cost without culling, strips and cells (every "base" subject whose
// bounds meet the light's, whole; every rebuilt collider whole).
//
// Run: bench_light_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <GL/glu.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <polyclipping/clipper.hpp>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/geometry/bounds.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world2d.h"
#include "engine/core/math/path_cells.h"
#include "engine/physics/polygon_collider2d.h"
#include "frame_times.h"
#include "light/clip_shape_cache.h"
#include "light/culled_boolean.h"
#include "light/player_light.h"
#include "light/polygon_manager.h"
#include "light_scene.h"
#include "raw_clipper.h"

namespace {

using Clock = std::chrono::steady_clock;
using eng::Vector2;
using lightscene::Aim;
using lightscene::kRound;
using lightscene::LightLevel;
using lightscene::RecordingReflecter;

using benchframes::Microseconds;

// Degrees a light is turned by so that its next cast is cast anew, not answered from the fan kept from the last.
constexpr float kHair = 0.001f;

// ---------------------------------------------------------------- the rays the light cast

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
  // Every fixture on the light's layers along each ray, as a caller of b2World::RayCast collects them; the hits.
  int Cast(const b2World& world, const std::vector<Line>& rays) {
    int total = 0;
    for (const Line& ray : rays) {
      const Vector2 end = ray.Position + ray.Distance * ray.Dir.normalized();
      hits_.clear();
      world.RayCast(this, b2Vec2(ray.Position.x, ray.Position.y), b2Vec2(end.x, end.y));
      benchmark::DoNotOptimize(hits_.data());
      total += static_cast<int>(hits_.size());
    }
    return total;
  }
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float fraction) override {
    const eng::Collider2D* collider = eng::physics_detail::ColliderOf(fixture);
    const int layer = collider ? collider->gameObject()->layer() : 0;
    if ((eng::Physics2D::DefaultRaycastLayers & (1 << layer)) == 0) return -1.0f;  // filtered: go on past it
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

// Fixture changes by hand, on a body of their own in a world of their own that starts with as many fixtures as the
// game's colliders hold: each frame the newest fixtures the game destroyed are destroyed (Box2D finds the newest first
// on its list, where a patch finds the pieces it made lately) and the fixtures it made are made. They are squares
// side by side, each meeting its neighbours as the pieces of a cut ground do, so pairing a new one finds a few.
class RawFixtures {
 public:
  explicit RawFixtures(int standing) : world_(b2Vec2(0.0f, 0.0f)) {
    b2BodyDef def;
    body_ = world_.CreateBody(&def);
    Change(0, standing);
  }
  void Change(int destroyed, int made) {
    for (int i = 0; i < destroyed && !fixtures_.empty(); ++i) {
      body_->DestroyFixture(fixtures_.back());
      fixtures_.pop_back();
    }
    b2PolygonShape shape;
    b2FixtureDef def;
    def.shape = &shape;
    for (int i = 0; i < made; ++i) {
      // The place of the fixture made at this index before, if there was one.
      constexpr int kColumns = 64;
      const int slot = static_cast<int>(fixtures_.size());
      const b2Vec2 at(0.5f * static_cast<float>(slot % kColumns), 0.5f * static_cast<float>(slot / kColumns));
      shape.SetAsBox(0.25f, 0.25f, at, 0.0f);
      fixtures_.push_back(body_->CreateFixture(&def));
    }
    // As the game's step does after its rebuilds: the new proxies are paired, which empties Box2D's move buffer (each
    // fixture destroyed later searches it).
    world_.Step(0.0f, 0, 0);
  }

 private:
  b2World world_;
  b2Body* body_;
  std::vector<b2Fixture*> fixtures_;
};

// ---------------------------------------------------------------- the cast alone

void BM_LightCast(benchmark::State& state) {
  LightLevel level(false, Aim::Across);
  PlayerLight& light = level.light();
  eng::Engine& engine = level.engine();
  const b2World& world = eng::PhysicsWorld2D::Current().box2d();
  RawRays raw;
  std::vector<Line> rays;
  // A collider far from every ray the light casts, reshaped in a step between casts.
  eng::GameObject* farObject = eng::GameObject::Create("far");
  farObject->transform()->SetPosition(Vector2(lightscene::kLevelLeft - 300.0f, 0.0f));
  auto* far = farObject->AddComponent<eng::PolygonCollider2D>();
  Clock::duration cast{}, stillCast{}, afterStepCast{}, steadyCast{}, afterFarChangeCast{}, rawCast{};
  double rayCount = 0, hitCount = 0, rawHitCount = 0, polygons = 0;
  long frame = 0;
  for (auto _ : state) {
    level.MoveLight(frame++);
    engine.Step(0.02f);
    RecordingReflecter::batches.clear();
    const auto start = Clock::now();
    const eng::PathsD& result = light.GetInputPolygons();
    const auto end = Clock::now();
    benchmark::DoNotOptimize(result.data());
    polygons += static_cast<double>(result.size());
    CastRays(light, rays);
    hitCount += EngineHits(rays);
    // The light held still after a step: the kept fan answers.
    engine.Step(0.02f);
    const auto stillStart = Clock::now();
    benchmark::DoNotOptimize(light.GetInputPolygons().data());
    const auto stillEnd = Clock::now();
    // Turned on by a hair before each of the next casts, so that each is cast anew over the gathered fixtures.
    const Vector2 aim = light.lightDir;
    engine.Step(0.02f);
    light.RotateDir(kHair);
    const auto afterStepStart = Clock::now();
    benchmark::DoNotOptimize(light.GetInputPolygons().data());
    light.RotateDir(kHair);
    const auto steadyStart = Clock::now();
    benchmark::DoNotOptimize(light.GetInputPolygons().data());
    const auto steadyEnd = Clock::now();
    const float side = frame % 2 == 0 ? 1.0f : 2.0f;
    far->SetPoints({{0, 0}, {side, 0}, {side, side}, {0, side}});
    engine.Step(0.02f);
    light.RotateDir(kHair);
    const auto farStart = Clock::now();
    benchmark::DoNotOptimize(light.GetInputPolygons().data());
    const auto farEnd = Clock::now();
    light.lightDir = aim;
    const auto rawStart = Clock::now();
    rawHitCount += raw.Cast(world, rays);
    const auto rawEnd = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    cast += end - start;
    stillCast += stillEnd - stillStart;
    afterStepCast += steadyStart - afterStepStart;
    steadyCast += steadyEnd - steadyStart;
    afterFarChangeCast += farEnd - farStart;
    rawCast += rawEnd - rawStart;
    rayCount += static_cast<double>(rays.size());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["rays"] = rayCount / n;
  state.counters["hits"] = hitCount / n;
  state.counters["raw_hits"] = rawHitCount / n;
  state.counters["polygons"] = polygons / n;
  state.counters["cast_us"] = Microseconds(cast) / n;
  state.counters["after_step_us"] = Microseconds(afterStepCast) / n;
  state.counters["steady_cast_us"] = Microseconds(steadyCast) / n;
  state.counters["cast_after_step"] = Microseconds(afterStepCast) / Microseconds(steadyCast);
  state.counters["still_cast_us"] = Microseconds(stillCast) / n;
  state.counters["still_over_steady"] = Microseconds(stillCast) / Microseconds(steadyCast);
  state.counters["after_far_change_us"] = Microseconds(afterFarChangeCast) / n;
  state.counters["cast_after_far_change"] = Microseconds(afterFarChangeCast) / Microseconds(steadyCast);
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

using Paths = std::vector<std::vector<Vector2>>;

Paths ToPaths(const eng::PathsD& paths) {
  Paths out;
  for (const eng::PathD& path : paths) {
    std::vector<Vector2>& points = out.emplace_back();
    for (const eng::PointD& p : path) points.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
  }
  return out;
}

eng::PathsD ToPathsD(const Paths& paths) {
  eng::PathsD out;
  for (const auto& path : paths) {
    eng::PathD& points = out.emplace_back();
    for (Vector2 p : path) points.push_back({p.x, p.y});
  }
  return out;
}

// Whether the manager's culled boolean would send this pair to Clipper.
bool Meets(const eng::PathsD& subject, PolygonNs::ClipShapeCache& subjectFacts, const eng::PathsD& clip,
           PolygonNs::ClipShapeCache& clipFacts) {
  return !PolygonNs::ShareNoPoint(subject, subjectFacts, clip, clipFacts);
}

// The raw work of one frame, chosen outside the timing: the differences the manager sent to Clipper and the paths
// the rebuilt colliders triangulated.
struct RawWork {
  // Each subject with the clip the manager handed Clipper for it (a large light trimmed to the subject's bounds).
  std::vector<std::pair<const eng::PathsD*, eng::PathsD>> differences;
  std::vector<eng::PathsD> tessellations;
  std::vector<const eng::PathsD*> naiveDifferences;
  std::vector<const eng::PathsD*> naiveTessellations;
};

// One frame: the engine's step with the light moved, then the same rays, the same Clipper booleans and the same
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
  std::vector<std::uint64_t> writes, rebuilds, made;
  std::vector<int> held;  // fixtures per collider
  std::vector<eng::PathsD> written, built;
  for (const eng::PolygonCollider2D* collider : colliders) {
    writes.push_back(collider->writeCount());
    rebuilds.push_back(collider->rebuildCount());
    made.push_back(collider->fixturesMade());
    held.push_back(collider->fixtureCount());
    written.push_back(ColliderPaths(*collider));
  }
  built = written;
  // The ground's cells, as its collider laid them out: from the lower left of its paths, which the light never cuts.
  const std::size_t groundIndex = colliders.size() - 1;
  const eng::path_cells::Grid cells = eng::path_cells::LayoutFor(ToPaths(written[groundIndex])).grid;

  PolygonNs::GamePolygonGroup* changer = nullptr;
  PolygonNs::GamePolygonGroup* base = nullptr;
  manager.TryGetGroup("base_changer", changer);
  manager.TryGetGroup("base", base);
  std::vector<PolygonNs::ClipShapeCache> subjectFacts(base->datas.size());
  PolygonNs::ClipCounters setupClips;

  RawRays rawRays;
  RawTessellator tessellator;
  RawFixtures rawFixtures(std::accumulate(held.begin(), held.end(), 0));
  std::vector<Line> rays;
  RawWork work;
  Clock::duration game{}, raw{}, naive{}, rawRayTime{}, rebuildTime{}, rawGluTime{}, rawFixtureTime{};
  // The same for the frames in which the ground's 1,500-vertex collider was not rebuilt.
  Clock::duration plainGame{}, plainRaw{};
  double plainFrames = 0;
  double rayCount = 0, clipperCalls = 0, rawBooleans = 0, rawTessellations = 0, collidersRebuilt = 0, fixtures = 0,
         destroyed = 0, groundRebuilt = 0;
  for (auto _ : state) {
    level.MoveLight(frame++);
    RecordingReflecter::batches.clear();
    const std::uint64_t clipsBefore = manager.passStats().clips.clipperCalls;
    // The colliders written last frame are rebuilt at this frame's physics step; synced first, they are timed apart.
    const auto start = Clock::now();
    eng::PhysicsWorld2D::Current().SyncPending();
    const auto rebuilt = Clock::now();
    engine.Step(0.02f);
    const auto end = Clock::now();

    // What the frame did.
    CastRays(light, rays);
    work = RawWork{};
    PolygonNs::ClipShapeCache clipFacts;
    const eng::PathsD& lit = changer->cacheData;
    const eng::PathBounds litBounds = GridBounds(lit);
    for (std::size_t i = 0; i < base->datas.size(); ++i) {
      const eng::PathsD& subject = base->datas[i]->basePolygons;
      if (GridBounds(subject).Overlaps(litBounds)) work.naiveDifferences.push_back(&subject);
      if (!Meets(subject, subjectFacts[i], lit, clipFacts)) continue;
      if (std::vector<PolygonNs::SubjectStrip>* strips = subjectFacts[i].Strips(subject, setupClips)) {
        for (PolygonNs::SubjectStrip& strip : *strips) {
          if (Meets(strip.shape, *strip.facts, lit, clipFacts)) {
            work.differences.emplace_back(&strip.shape, PolygonNs::LocalClip(strip.shape, *strip.facts, lit));
          }
        }
      } else {
        work.differences.emplace_back(&subject, PolygonNs::LocalClip(subject, subjectFacts[i], lit));
      }
    }
    bool groundRebuiltNow = false;
    int fixturesMade = 0, fixturesDestroyed = 0;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
      if (colliders[i]->rebuildCount() == rebuilds[i]) continue;
      rebuilds[i] = colliders[i]->rebuildCount();
      ++collidersRebuilt;
      const int madeNow = static_cast<int>(colliders[i]->fixturesMade() - made[i]);
      fixturesMade += madeNow;
      fixturesDestroyed += madeNow - (colliders[i]->fixtureCount() - held[i]);
      made[i] = colliders[i]->fixturesMade();
      held[i] = colliders[i]->fixtureCount();
      work.naiveTessellations.push_back(&written[i]);
      if (i == groundIndex) {
        groundRebuiltNow = true;
        const Paths before = ToPaths(built[i]), after = ToPaths(written[i]);
        if (const auto changed = eng::path_cells::ChangedBox(before, after)) {
          eng::path_cells::ForEachCell(after, cells, cells.CellsOver(*changed),
                                       [&](int, int, const Paths& cut) { work.tessellations.push_back(ToPathsD(cut)); });
        }
      } else {
        work.tessellations.push_back(written[i]);
      }
      built[i] = written[i];
    }

    const auto rawStart = Clock::now();
    rawRays.Cast(world, rays);
    const auto raysEnd = Clock::now();
    for (const auto& [subject, clip] : work.differences) {
      benchmark::DoNotOptimize(RawBoolean(ClipperLib::ctDifference, *subject, &clip).data());
    }
    const auto gluStart = Clock::now();
    for (const eng::PathsD& paths : work.tessellations) benchmark::DoNotOptimize(tessellator.Triangulate(paths));
    const auto gluEnd = Clock::now();
    rawFixtures.Change(fixturesDestroyed, fixturesMade);
    const auto rawEnd = Clock::now();
    for (const eng::PathsD* subject : work.naiveDifferences) {
      benchmark::DoNotOptimize(RawBoolean(ClipperLib::ctDifference, *subject, &lit).data());
    }
    for (const eng::PathsD* paths : work.naiveTessellations) benchmark::DoNotOptimize(tessellator.Triangulate(*paths));
    const auto naiveEnd = Clock::now();

    // Paths written this frame are built into fixtures at the next frame's physics step.
    for (std::size_t i = 0; i < colliders.size(); ++i) {
      if (colliders[i]->writeCount() == writes[i]) continue;
      writes[i] = colliders[i]->writeCount();
      written[i] = ColliderPaths(*colliders[i]);
    }

    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    game += end - start;
    raw += rawEnd - rawStart;
    naive += (raysEnd - rawStart) + (naiveEnd - rawEnd);
    rawRayTime += raysEnd - rawStart;
    rebuildTime += rebuilt - start;
    rawGluTime += gluEnd - gluStart;
    rawFixtureTime += rawEnd - gluEnd;
    fixtures += fixturesMade;
    destroyed += fixturesDestroyed;
    if (groundRebuiltNow) {
      ++groundRebuilt;
    } else {
      plainGame += end - start;
      plainRaw += rawEnd - rawStart;
      ++plainFrames;
    }
    rayCount += static_cast<double>(rays.size());
    clipperCalls += static_cast<double>(manager.passStats().clips.clipperCalls - clipsBefore);
    rawBooleans += static_cast<double>(work.differences.size());
    rawTessellations += static_cast<double>(work.tessellations.size());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["frame_us"] = Microseconds(game) / n;
  state.counters["raw_us"] = Microseconds(raw) / n;
  state.counters["cut_ratio"] = Microseconds(game) / Microseconds(raw);
  state.counters["rebuild_us"] = Microseconds(rebuildTime) / n;
  state.counters["raw_glu_us"] = Microseconds(rawGluTime) / n;
  state.counters["rebuild_over_glu"] = Microseconds(rebuildTime) / Microseconds(rawGluTime);
  state.counters["raw_fixtures_us"] = Microseconds(rawFixtureTime) / n;
  state.counters["naive_raw_us"] = Microseconds(naive) / n;
  state.counters["raw_rays_us"] = Microseconds(rawRayTime) / n;
  state.counters["rays"] = rayCount / n;
  state.counters["clips"] = clipperCalls / n;
  state.counters["raw_booleans"] = rawBooleans / n;
  state.counters["raw_tessellations"] = rawTessellations / n;
  state.counters["rebuilt"] = collidersRebuilt / n;
  state.counters["fixtures"] = fixtures / n;
  state.counters["destroyed"] = destroyed / n;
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
