// Cost of the polygon manager's per-frame pass: a light fan in "base_changer" moving every frame, cut out of 60
// obstacles and a 1,500-vertex outline in "base"; against the same differences done by the raw geometry calls.
// Run: bench_polygon_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/geometry/area.h"
#include "engine/geometry/boolean_ops.h"
#include "light/i_game_polygon_owner.h"
#include "light/polygon_manager.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFanPositions = 240;  // the light's path repeats after this many frames

class BenchOwner : public PolygonNs::IGamePolygonOwner {
 public:
  explicit BenchOwner(eng::PathsD paths) : paths_(std::move(paths)) {}
  void Set(const eng::PathsD& paths) {
    paths_ = paths;
    dirty_ = true;
  }
  const eng::PathsD& paths() const { return paths_; }

  const eng::PathsD& GetInputPolygons() override { return paths_; }
  bool IsDirty() override { return dirty_; }
  void ClearDirty() override { dirty_ = false; }
  void UpdatePolygons(const eng::PathsD& newData) override { benchmark::DoNotOptimize(newData.data()); }

 private:
  eng::PathsD paths_;
  bool dirty_ = false;
};

// The light: its centre, then 119 ray hits over 300 degrees at ragged distances, aimed and placed per frame.
eng::PathsD Fan(int frame) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> reach(6.0, 10.0);
  const double t = 2.0 * std::numbers::pi * frame / kFanPositions;
  const double cx = 6.0 * std::cos(t), cy = 5.0 * std::sin(2.0 * t), aim = 3.0 * t;
  eng::PathD fan{{cx, cy}};
  for (int i = 0; i < 119; ++i) {
    const double angle = aim + (-150.0 + 300.0 * i / 118.0) * std::numbers::pi / 180.0;
    const double r = reach(random);
    fan.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
  }
  return {fan};
}

// 60 ragged stars of 20 to 60 vertices scattered over the level.
std::vector<eng::PathsD> Obstacles() {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> position(-16.0, 16.0), size(0.5, 2.0), wobble(0.6, 1.0);
  std::uniform_int_distribution<int> vertices(20, 60);
  std::vector<eng::PathsD> obstacles;
  for (int k = 0; k < 60; ++k) {
    const double cx = position(random), cy = position(random), radius = size(random);
    const int n = vertices(random);
    eng::PathD path;
    for (int i = 0; i < n; ++i) {
      const double angle = 2.0 * std::numbers::pi * i / n, r = radius * wobble(random);
      path.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    obstacles.push_back({path});
  }
  return obstacles;
}

// The ground: a strip along the bottom of the level with a jagged top, 1,500 vertices.
eng::PathsD Outline() {
  constexpr int kTeeth = 749;
  constexpr double kStep = 0.048;
  const double left = -kTeeth * kStep / 2, bottom = -13.0;
  eng::PathD path{{left, bottom}, {left + kTeeth * kStep, bottom}};
  for (int i = kTeeth; i > 0; --i) {
    const double high = bottom + 1.0 + 0.25 * ((i * 7) % 5);
    path.push_back({left + i * kStep, high});
    path.push_back({left + i * kStep - kStep / 2, high + 0.5});
  }
  return {path};
}

struct Scene {
  std::vector<eng::PathsD> fans;
  std::vector<std::shared_ptr<BenchOwner>> ground;  // the obstacles and the outline
  std::shared_ptr<BenchOwner> light;

  Scene() {
    for (int f = 0; f < kFanPositions; ++f) fans.push_back(Fan(f));
    for (eng::PathsD& obstacle : Obstacles()) ground.push_back(std::make_shared<BenchOwner>(std::move(obstacle)));
    ground.push_back(std::make_shared<BenchOwner>(Outline()));
    light = std::make_shared<BenchOwner>(fans[0]);
    PolygonNs::PolygonManager* manager = PolygonNs::PolygonManager::Instance();
    for (const auto& owner : ground) manager->RegistPolygonData("base", owner);
    manager->RegistPolygonData("base_changer", light);
  }
};

// The same differences the pass makes, one raw call per ground owner.
void RawFrame(const Scene& scene, const eng::PathsD& fan) {
  for (const auto& owner : scene.ground) {
    eng::PathsD cut = eng::Difference(owner->paths(), fan);
    benchmark::DoNotOptimize(cut.data());
  }
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Argument: bounding-box culling on (1) or off (0).
void BM_PolygonPass(benchmark::State& state) {
  eng::Log::SetEcho(false);
  eng::Engine engine;
  Scene scene;
  PolygonNs::PolygonManager* manager = PolygonNs::PolygonManager::Instance();
  manager->SetClipCulling(state.range(0) != 0);
  engine.Step(1.0f / 60);  // the registrations' first pass
  const PolygonNs::PolygonPassStats start = manager->passStats();

  int frame = 0;
  Clock::duration pass{}, raw{};
  for (auto _ : state) {
    const eng::PathsD& fan = scene.fans[static_cast<std::size_t>(frame++ % kFanPositions)];
    scene.light->Set(fan);
    const Clock::time_point t0 = Clock::now();
    engine.Step(1.0f / 60);
    const Clock::time_point t1 = Clock::now();
    state.PauseTiming();
    RawFrame(scene, fan);
    raw += Clock::now() - t1;
    pass += t1 - t0;
    state.ResumeTiming();
  }

  const PolygonNs::PolygonPassStats& end = manager->passStats();
  const auto perFrame = benchmark::Counter::kAvgIterations;
  state.counters["clipper_calls"] =
      benchmark::Counter(static_cast<double>(end.clips.clipperCalls - start.clips.clipperCalls), perFrame);
  state.counters["culled"] =
      benchmark::Counter(static_cast<double>(end.clips.culledOperations - start.clips.culledOperations), perFrame);
  state.counters["groups_recomputed"] =
      benchmark::Counter(static_cast<double>(end.groupsRecomputed - start.groupsRecomputed), perFrame);
  state.counters["raw_ms"] = benchmark::Counter(Seconds(raw) * 1e3, perFrame);
  state.counters["pass_ms"] = benchmark::Counter(Seconds(pass) * 1e3, perFrame);
  state.counters["raw_over_pass"] = Seconds(raw) / Seconds(pass);
}
BENCHMARK(BM_PolygonPass)->Arg(1)->Arg(0)->ArgName("culling")->Unit(benchmark::kMillisecond);

// The raw differences on their own.
void BM_RawDifferences(benchmark::State& state) {
  eng::Log::SetEcho(false);
  eng::Engine engine;
  Scene scene;
  int frame = 0;
  for (auto _ : state) RawFrame(scene, scene.fans[static_cast<std::size_t>(frame++ % kFanPositions)]);
}
BENCHMARK(BM_RawDifferences)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
