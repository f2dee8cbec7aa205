#pragma once
// The engine's log: two levels, plain text, one optional sink that tests use to capture records.
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace eng {

enum class LogLevel { Info, Error };

struct LogRecord {
  LogLevel level;
  std::string message;
};

class Log {
 public:
  using Sink = std::function<void(const LogRecord&)>;

  static void Info(std::string_view message);
  static void Error(std::string_view message);

  template <class... A>
  static void InfoF(fmt::format_string<A...> format, A&&... args) {
    Info(fmt::format(format, std::forward<A>(args)...));
  }
  template <class... A>
  static void ErrorF(fmt::format_string<A...> format, A&&... args) {
    Error(fmt::format(format, std::forward<A>(args)...));
  }

  // Replaces where records go; an empty sink restores printing to stderr.
  static void SetSink(Sink sink);
  // When false, records reach only the sink (tests keep their output quiet).
  static void SetEcho(bool echo);
};

}  // namespace eng
