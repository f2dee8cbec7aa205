// A shipped level played as the game plays it, headless on the null backend, and the boot to the start menu.
//
// BM_BootToStartMenu: one boot per iteration, from loading the start scene to the start menu being up (its screen
// loaded), 20 ms frames. Counters: frames (frames the boot took), errors (errors it logged besides the menu's refused
// fade-out).
// BM_LevelRun/level:N, one case per shipped level (each has its scripted run, as the level tests play it): the
// start scene booted to its menu, the hall opened from it, level N entered as the hall's level button enters it
// (which releases the hall, as opening the hall released the menu) and left to settle, then kFrames frames of the
// level's scripted run
// (tests/levels/runs/level<N>.json, read from the source tree) timed frame by frame, one whole run per iteration (the
// iteration's time is the kFrames frames'). A frame is the engine's step and the drawing with the null backend
// (building the draw list through the main camera, which a headless step leaves out).
// Counters, medians over the run's frames and their p99 (_p99_us): whole_us (the whole frame), engine_us (the
// engine's step alone, the frame without the drawing), step_us (the physics
// steps of the frame: fixed updates and the physics-step stage), light_polygon_us (the components' updates: the
// PolygonManager's update and the light's cast run there among the other components' updates, which the engine
// does not tell apart, so this is their upper bound), updates_us (routines, tweens and late updates), camera_us,
// ui_us (layout and the UI's draw list), draw_us (the engine's draw stage and the deferred destroys, and the
// drawing), input_us (input, asset completion and starts); whole_over_step = whole_us / engine_us,
// p99_over_median = whole_p99_us / whole_us; over_twice_median: the frames whole dearer than twice the median (the
// p99 is the seventh dearest of 600 frames, so p99_over_median stays within 2 only while these are 6 at most);
// travelled: units the player moved right during the timed frames; errors: errors logged during them.
//
// Run: bench_level_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_loader.h"
#include "flow/level/level_flow_gate.h"
#include "flow/level/level_stage_director.h"
#include "flow/screens/hall_ui.h"
#include "flow/screens/start_menu_ui.h"
#include "frame_times.h"
#include "levels/scripted_run.h"
#include "player/player_controller.h"
#include "support/headless_session.h"
#include "ui/fade/fade_manager.h"
#include "ui/manager/ui_manager.h"

namespace lumenfold {
void RegisterGameTypes();
}

namespace {

using Clock = std::chrono::steady_clock;
using GameLib::UIManager;
using GameLib::UIType;

constexpr float kFrame = 0.02f;
constexpr int kFrames = 600;
constexpr int kStageCount = static_cast<int>(eng::TimedStage::Draw) + 1;

// A headless engine as the game's tests boot one (no save carried over from the last), errors counted.
class Game {
 public:
  Game()
      : session_([this](const eng::LogRecord& record) {
          // The menu's show case asks the fade back with no fade running, which the fade refuses and logs.
          if (record.level == eng::LogLevel::Error && record.message != "cant fade out") ++errors;
        }) {
    eng::Screen::SetSize(1280, 720);
  }

  eng::Engine& engine() { return session_.engine(); }

  // Frames until `done` holds after one; the frames run, or -1 when maxFrames ran out.
  int RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 1; i <= maxFrames; ++i) {
      engine().Step(kFrame);
      if (done()) return i;
    }
    return -1;
  }

  // Loads the start scene and runs frames until the start menu is up; the frames it took, or -1.
  int Boot() {
    if (!eng::SceneLoader::LoadStartScene()) return -1;
    return RunUntil([] { return UIManager::Instance()->GetUI<::UI::StartMenuUI>(UIType::StartMenuUI) != nullptr; },
                    300);
  }

  int errors = 0;

 private:
  testsupport::HeadlessSession session_;
};

void BM_BootToStartMenu(benchmark::State& state) {
  int frames = 0, errors = 0;
  for (auto _ : state) {
    Game game;
    const Clock::time_point start = Clock::now();
    frames = game.Boot();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    errors = game.errors;
    if (frames < 0) {
      state.SkipWithError("the start menu did not come up");
      break;
    }
  }
  state.counters["frames"] = frames;
  state.counters["errors"] = errors;
}

void BM_LevelRun(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const std::vector<leveltest::RunStep> run = leveltest::ReadRun(level);
  if (run.empty()) {
    state.SkipWithError("no scripted run for the level");
    return;
  }
  std::vector<double> whole, engineStep;
  std::array<std::vector<double>, kStageCount> stages;
  double travelled = 0;
  int errors = 0;
  for (auto _ : state) {
    Game game;
    if (game.Boot() < 0) {
      state.SkipWithError("the start menu did not come up");
      break;
    }
    const auto hall = [] { return UIManager::Instance()->GetUI<::UI::HallUI>(UIType::HallUI); };
    UIManager::Instance()->GetUI<::UI::StartMenuUI>(UIType::StartMenuUI)->EnterHall();
    if (game.RunUntil([&] { return hall() && ::UI::FadeManager::Instance()->FadeState() == ::UI::FadeState::None; },
                      300) < 0) {
      state.SkipWithError("the hall did not come up");
      break;
    }
    LevelNs::LevelStageDirector::EnterLevel(level);  // what the hall's level button calls
    const int settled = game.RunUntil(
        [] {
          return !LevelNs::LevelFlowGate::Busy() &&
                 ::UI::FadeManager::Instance()->FadeState() == ::UI::FadeState::None;
        },
        300);
    PlayerController* player = PlayerController::Instance();
    if (settled < 0 || !player) {
      state.SkipWithError("the level did not settle with its player");
      break;
    }
    const float startX = player->transform()->position().x;
    game.errors = 0;
    whole.clear();
    engineStep.clear();
    for (auto& stage : stages) stage.clear();
    game.engine().SetStageTimer([&](eng::TimedStage stage, Clock::duration took) {
      stages[static_cast<std::size_t>(stage)].push_back(benchframes::Microseconds(took));
    });
    eng::RenderSystem& render = eng::RenderSystem::Current();
    Clock::duration total{};
    int frame = 0;
    for (std::size_t i = 0; i < run.size() && frame < kFrames; ++i) {
      leveltest::HoldKeys(run[i].keys);
      for (int f = 0; f < run[i].frames && frame < kFrames; ++f, ++frame) {
        const Clock::time_point start = Clock::now();
        game.engine().Step(kFrame);
        const Clock::time_point stepped = Clock::now();
        render.Render();
        benchmark::DoNotOptimize(render.lastDrawList().vertices().data());
        const Clock::duration took = Clock::now() - start;
        total += took;
        whole.push_back(benchframes::Microseconds(took));
        engineStep.push_back(benchframes::Microseconds(stepped - start));
        stages[static_cast<std::size_t>(eng::TimedStage::Draw)].back() +=
            benchframes::Microseconds(Clock::now() - stepped);
      }
    }
    game.engine().SetStageTimer({});
    leveltest::HoldKeys({});
    state.SetIterationTime(std::chrono::duration<double>(total).count());
    // The player may have been replaced on a respawn: read it again.
    if (PlayerController* now = PlayerController::Instance()) travelled = now->transform()->position().x - startX;
    errors = game.errors;
  }
  const auto median = benchframes::Median;
  const auto p99 = benchframes::P99;
  const auto stage = [&](eng::TimedStage s) -> const std::vector<double>& {
    return stages[static_cast<std::size_t>(s)];
  };
  const std::array<std::pair<const char*, eng::TimedStage>, kStageCount> names = {{
      {"input", eng::TimedStage::Input},
      {"step", eng::TimedStage::Physics},
      {"light_polygon", eng::TimedStage::Update},
      {"updates", eng::TimedStage::LateUpdate},
      {"camera", eng::TimedStage::Camera},
      {"ui", eng::TimedStage::UI},
      {"draw", eng::TimedStage::Draw},
  }};
  for (const auto& [name, s] : names) {
    state.counters[std::string(name) + "_us"] = median(stage(s));
    state.counters[std::string(name) + "_p99_us"] = p99(stage(s));
  }
  const double wholeMedian = median(whole);
  const double engineMedian = median(engineStep);
  state.counters["whole_us"] = wholeMedian;
  state.counters["whole_p99_us"] = p99(whole);
  state.counters["engine_us"] = engineMedian;
  state.counters["whole_over_step"] = engineMedian > 0 ? wholeMedian / engineMedian : 0;
  state.counters["p99_over_median"] = wholeMedian > 0 ? p99(whole) / wholeMedian : 0;
  state.counters["over_twice_median"] =
      static_cast<double>(std::count_if(whole.begin(), whole.end(), [&](double t) { return t > 2 * wholeMedian; }));
  state.counters["frames"] = static_cast<double>(whole.size());
  state.counters["travelled"] = travelled;
  state.counters["errors"] = errors;
}

BENCHMARK(BM_BootToStartMenu)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// The game's component types are registered once, as the game's own main does, before any scene is read.
int main(int argc, char** argv) {
  lumenfold::RegisterGameTypes();
  benchmark::Initialize(&argc, argv);
  for (int level = 0; !leveltest::ReadRun(level).empty(); ++level) {
    benchmark::RegisterBenchmark("BM_LevelRun", BM_LevelRun)
        ->Arg(level)
        ->ArgName("level")
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
