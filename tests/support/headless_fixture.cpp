#include "support/headless_fixture.h"

#include <unistd.h>

#include <atomic>

#include "engine/core/files.h"
#include "engine/core/preferences.h"
#include "engine/core/reset_hooks.h"

namespace testsupport {

void HeadlessTest::SetUp() {
  static std::atomic<int> counter{0};
  dataFolder_ = std::filesystem::temp_directory_path() /
                ("lumenfold-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dataFolder_);
  std::filesystem::create_directories(dataFolder_);
  eng::Files::OverridePersistentDataPath(dataFolder_);
  // The preferences store keeps what it read from the previous test's folder until told to forget it.
  eng::PlayerPrefs::ResetForTests();
  eng::Log::SetEcho(false);
  eng::Log::SetSink([this](const eng::LogRecord& record) { logs_.push_back(record); });
  eng::RunResetHooks();
  engine_ = std::make_unique<eng::Engine>();
}

void HeadlessTest::TearDown() {
  engine_.reset();
  eng::RunResetHooks();
  eng::Log::SetSink({});
  eng::Log::SetEcho(true);
  eng::Files::ClearPersistentDataPathOverride();
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder_, ignored);
}

void HeadlessTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine_->Step(frameTime);
}

bool HeadlessTest::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    engine_->Step(frameTime);
    if (done()) return true;
  }
  return false;
}

std::vector<std::string> HeadlessTest::Errors() const {
  std::vector<std::string> out;
  for (const auto& r : logs_) {
    if (r.level == eng::LogLevel::Error) out.push_back(r.message);
  }
  return out;
}

bool HeadlessTest::Logged(const std::string& text) const {
  for (const auto& r : logs_) {
    if (r.message.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace testsupport
