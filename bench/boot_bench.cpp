// The whole process, from its start to the start menu's screen loaded (lumenfold --quit-at-start-menu ends in the
// frame of the menu's load event, before that frame is presented), against an empty SDL program that opens the video
// driver and exits (and the same opening the game's window), both on SDL's offscreen driver with no audio device,
// each iteration one process spawned and waited for. The data folder is a fresh temporary one.
//
// Run: bench_boot_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// The figure is BM_BootOverEmptyProgram's boot_over_empty: the boot's median over the empty program's, the two
// started one after the other in every iteration so that both meet the same load of the shared machine. The program
// with a window shows how much of the boot is SDL's own window and renderer.
//
// Measured 2027-01-04 (release, five runs of 5 repetitions): boot_over_empty 2.95 to 3.29 (median 3.14; boot 12.6 to
// 13.8 ms, empty program 3.6 to 4.1 ms, with the window 5.6 to 6.2 ms), goal 3. Where one boot's time goes
// (traced): about 5.5 ms to main (the empty program takes 3.5 ms in all; the game's own and SDL2_ttf's libraries are
// most of the difference), 2.6 ms for the window (SDL's software renderer and window 1.9, the game controller
// subsystem most of the rest), 0.5 ms for the engine and the start scene, 0.9 ms for the 22 frames in which the
// modules load, 2.4 ms for the frame that loads the menu (its text: opening the font, rasterising 29 glyphs and a
// 512 x 128 float atlas, about 1.3), about 1.4 ms for the process to end.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frame_times.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// Runs the program to its end; false when it could not start or did not exit with 0.
bool RunProcess(const fs::path& program, std::vector<std::string> args) {
  std::vector<char*> argv;
  args.insert(args.begin(), program.string());
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A fresh data folder and SDL's offscreen driver with no audio device for the processes started here; removed
// again when it goes.
class BootEnvironment {
 public:
  BootEnvironment() : data_(fs::temp_directory_path() / ("lumenfold-boot-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(data_);
    fs::create_directories(data_);
    ::setenv("XDG_DATA_HOME", data_.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  BootEnvironment(const BootEnvironment&) = delete;
  BootEnvironment& operator=(const BootEnvironment&) = delete;
  ~BootEnvironment() { fs::remove_all(data_); }

 private:
  fs::path data_;
};

// Seconds the process took, or nothing when it failed.
std::optional<double> TimedRun(const fs::path& program, const std::vector<std::string>& args) {
  const auto start = std::chrono::steady_clock::now();
  if (!RunProcess(program, args)) return std::nullopt;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void TimeProcess(benchmark::State& state, const fs::path& program, const std::vector<std::string>& args) {
  const BootEnvironment environment;
  for (auto _ : state) {
    const std::optional<double> seconds = TimedRun(program, args);
    if (!seconds) {
      state.SkipWithError(("'" + program.string() + "' failed").c_str());
      break;
    }
    state.SetIterationTime(*seconds);
  }
}

void BM_EmptySdlProgram(benchmark::State& state) { TimeProcess(state, BuildFolder() / "boot_empty_sdl", {}); }

void BM_EmptySdlProgramWithWindow(benchmark::State& state) {
  TimeProcess(state, BuildFolder() / "boot_empty_sdl", {"--window"});
}

void BM_BootToStartMenu(benchmark::State& state) {
  TimeProcess(state, BuildFolder() / "lumenfold", {"--quit-at-start-menu"});
}

// The boot and the empty program one after the other in every iteration, so that both meet the same load of a
// shared machine; the iteration's time is the boot's. boot_ms and empty_ms: their medians; boot_over_empty: the
// ratio of the medians.
void BM_BootOverEmptyProgram(benchmark::State& state) {
  const BootEnvironment environment;
  const fs::path empty = BuildFolder() / "boot_empty_sdl";
  const fs::path game = BuildFolder() / "lumenfold";
  std::vector<double> boots, empties;
  for (auto _ : state) {
    const std::optional<double> emptySeconds = TimedRun(empty, {});
    const std::optional<double> bootSeconds = TimedRun(game, {"--quit-at-start-menu"});
    if (!emptySeconds || !bootSeconds) {
      state.SkipWithError("a process failed");
      return;
    }
    empties.push_back(*emptySeconds * 1e3);
    boots.push_back(*bootSeconds * 1e3);
    state.SetIterationTime(*bootSeconds);
  }
  const double boot = benchframes::Median(boots), baseline = benchframes::Median(empties);
  state.counters["boot_ms"] = boot;
  state.counters["empty_ms"] = baseline;
  state.counters["boot_over_empty"] = baseline > 0 ? boot / baseline : 0;
}

}  // namespace

BENCHMARK(BM_EmptySdlProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EmptySdlProgramWithWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BootToStartMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BootOverEmptyProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
