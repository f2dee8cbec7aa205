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

namespace testsupport {

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  eng::Engine& engine() { return *engine_; }
  eng::World& world() { return engine_->world(); }

  void RunFrames(int count);
  // Runs frames until the predicate holds (tested after each frame); false when maxFrames ran out.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000);

  const std::vector<eng::LogRecord>& logs() const { return logs_; }
  std::vector<std::string> Errors() const;
  bool Logged(const std::string& text) const;
  void ClearLogs() { logs_.clear(); }

  const std::filesystem::path& dataFolder() const { return dataFolder_; }

  float frameTime = 0.02f;

 private:
  std::unique_ptr<eng::Engine> engine_;
  std::vector<eng::LogRecord> logs_;
  std::filesystem::path dataFolder_;
};

}  // namespace testsupport
