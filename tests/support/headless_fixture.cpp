/*
 * Runs each test inside a fresh headless session, gathers its log records, and steps frames by
 * hand.
 */
#include "support/headless_fixture.h"

namespace testsupport {

void HeadlessTest::SetUp() {
  // The sink writes into logs_ through this, so the session must end before the fixture does.
  session_ = std::make_unique<HeadlessSession>([this](const eng::LogRecord& record) { logs_.push_back(record); });
}

void HeadlessTest::TearDown() { session_.reset(); }

void HeadlessTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine().Step(frameTime);
}

// The predicate is first tested after one step; a maxFrames of zero returns false untested.
bool HeadlessTest::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    engine().Step(frameTime);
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
