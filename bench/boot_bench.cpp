// The whole process, from its start to the start menu's screen loaded (lumenfold --quit-at-start-menu ends there),
// against an empty SDL program that opens the video driver and exits (and the same opening the game's window), both on SDL's offscreen driver with no audio
// device, each iteration one process spawned and waited for. The data folder is a fresh temporary one.
//
// Run: bench_boot_bench --benchmark_repetitions=7 --benchmark_report_aggregates_only=true
// The figure is the ratio of the boot's median to the empty program's; the one with a window shows how much of
// the boot is SDL's own window and renderer.
//
// Measured 2027-01-04 (release, five runs of 5 repetitions on a shared machine): boot 13.9 to 15.8 ms (median 14.4),
// empty program 3.4 to 3.6 ms, with the window 4.9 to 5.2 ms: 3.9 to 4.7 times (median 4.0), goal 3. Where one
// boot's time goes (traced): 4.7 ms to main (3.3 for the empty program; SDL2_ttf's libraries are most of the rest),
// 2.3 ms for the window (SDL's software renderer 1.4, the game controller subsystem 1.0), 0.7 ms for the engine and
// the start scene, 1.0 ms for the 22 frames in which the modules load (not drawn again: each is the same empty
// frame), 4.3 ms for the frame that brings the menu (its text and glyphs 1.7, SDL's software triangle fill of its
// two full-width rectangles 2.2: filled as rectangles without blending they would take about 0.05), 1.1 ms for the
// process to end.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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

void TimeProcess(benchmark::State& state, const fs::path& program, const std::vector<std::string>& args) {
  const fs::path data = fs::temp_directory_path() / ("lumenfold-boot-bench-" + std::to_string(::getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const bool ran = RunProcess(program, args);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!ran) {
      state.SkipWithError(("'" + program.string() + "' failed").c_str());
      break;
    }
  }
  fs::remove_all(data);
}

void BM_EmptySdlProgram(benchmark::State& state) { TimeProcess(state, BuildFolder() / "boot_empty_sdl", {}); }

void BM_EmptySdlProgramWithWindow(benchmark::State& state) {
  TimeProcess(state, BuildFolder() / "boot_empty_sdl", {"--window"});
}

void BM_BootToStartMenu(benchmark::State& state) {
  TimeProcess(state, BuildFolder() / "lumenfold", {"--quit-at-start-menu"});
}

}  // namespace

BENCHMARK(BM_EmptySdlProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EmptySdlProgramWithWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BootToStartMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
