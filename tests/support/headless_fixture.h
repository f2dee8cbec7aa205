#pragma once
// Boots a headless engine per test: temporary data folder, fixed frame time, log capture, and the game's
// process-wide state reset through its reset hooks (the engine's services come and go with the engine).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "support/headless_session.h"

namespace testsupport {

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  eng::Engine& engine() { return session_->engine(); }
  eng::World& world() { return engine().world(); }

  // Ends the engine and starts a new one on the same data folder, as a restart of the game would.
  void Restart() { session_->Restart(); }

  void RunFrames(int count);
  // Runs frames until the predicate holds (tested after each frame); false when maxFrames ran out.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000);

  const std::vector<eng::LogRecord>& logs() const { return logs_; }
  std::vector<std::string> Errors() const;
  bool Logged(const std::string& text) const;
  void ClearLogs() { logs_.clear(); }

  const std::filesystem::path& dataFolder() const { return session_->dataFolder(); }

  float frameTime = 0.02f;

 private:
  std::vector<eng::LogRecord> logs_;
  std::unique_ptr<HeadlessSession> session_;
};

}  // namespace testsupport
