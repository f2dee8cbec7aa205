/*
 * Captures one formatted error through a temporary log sink, then restores sink and echo before
 * the asserts, since a failed ASSERT returns at once.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"

TEST(Log, SinkReceivesRecords) {
  std::vector<eng::LogRecord> records;
  eng::Log::SetSink([&](const eng::LogRecord& r) { records.push_back(r); });
  eng::Log::SetEcho(false);
  eng::Log::ErrorF("No Group to unregist:{0}", "base");
  eng::Log::SetSink({});
  eng::Log::SetEcho(true);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].level, eng::LogLevel::Error);
  EXPECT_EQ(records[0].message, "No Group to unregist:base");
}
