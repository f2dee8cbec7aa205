#pragma once
// A headless engine with the process-wide state around it set aside for one run: a temporary data folder, the
// preferences forgotten, the log sent to a sink of the caller's and not echoed, the game's state reset through its
// reset hooks; all undone, the engine gone first, when the session ends. The headless test fixture and the benchmarks
// that boot the game run on one.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/reset_hooks.h"

namespace testsupport {

class HeadlessSession {
 public:
  explicit HeadlessSession(eng::Log::Sink sink) {
    static std::atomic<int> counter{0};
    dataFolder_ = std::filesystem::temp_directory_path() /
                  ("lumenfold-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dataFolder_);
    std::filesystem::create_directories(dataFolder_);
    eng::Files::OverridePersistentDataPath(dataFolder_);
    // The preferences store keeps what it read from the previous run's folder until told to forget it.
    eng::PlayerPrefs::ResetForTests();
    eng::Log::SetEcho(false);
    eng::Log::SetSink(std::move(sink));
    eng::RunResetHooks();
    engine_ = std::make_unique<eng::Engine>();
  }
  ~HeadlessSession() {
    engine_.reset();
    eng::RunResetHooks();
    eng::Log::SetSink({});
    eng::Log::SetEcho(true);
    eng::Files::ClearPersistentDataPathOverride();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
  }
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  eng::Engine& engine() { return *engine_; }
  // A new engine on the same data folder with the game's state reset, as a new process would start.
  void Restart() {
    engine_.reset();
    eng::PlayerPrefs::ResetForTests();
    eng::RunResetHooks();
    engine_ = std::make_unique<eng::Engine>();
  }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }

 private:
  std::filesystem::path dataFolder_;
  std::unique_ptr<eng::Engine> engine_;
};

}  // namespace testsupport
