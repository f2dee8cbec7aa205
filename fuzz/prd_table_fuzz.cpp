// The "prd" roller table: any bytes either read as a table or are refused as malformed XML, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "util/random/prd_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Bad rows are logged on purpose: silenced once per process.
  static const bool silenced = [] {
    eng::Log::SetEcho(false);
    eng::Log::SetSink([](const eng::LogRecord&) {});
    return true;
  }();
  (void)silenced;
  GameLib::ParsePrdTable(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
