/*
 * Info and Error both end in Write, which prints to stderr, calls the sink, or does both.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace eng {
namespace {

Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

bool& Echo() {
  static bool echo = true;
  return echo;
}

void Write(LogLevel level, std::string_view message) {
  // Without a sink the record is printed even when echo is off, so it is not lost.
  if (Echo() || !CurrentSink()) {
    // The explicit length matters: a string_view need not end in a null.
    std::fprintf(stderr, "[%s] %.*s\n", level == LogLevel::Info ? "info" : "error",
                 static_cast<int>(message.size()), message.data());
  }
  if (auto& sink = CurrentSink()) sink(LogRecord{level, std::string(message)});
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
void Log::SetEcho(bool echo) { Echo() = echo; }

}  // namespace eng
