// The config tables: the same bytes as the screen table and as the level table.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/config/level_configs.h"
#include "data/config/table_error.h"
#include "data/config/ui_configs.h"

namespace {

// A table that parsed has unique keys, so every row is what its own key looks up.
void Check(const cfg::UIConfigs& table) {
  for (const cfg::UIConfig& row : table.DataList()) {
    if (&table[row.Id] != &row || row.ToString().empty()) __builtin_trap();
  }
  if (table.DataMap().size() != table.DataList().size()) __builtin_trap();
}

void Check(const cfg::LevelConfigs& table) {
  for (const cfg::LevelConfig& row : table.DataList()) {
    if (table.Get(row.Level, row.SubLevel) != &row || row.ToString().empty()) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    Check(cfg::ParseUIConfigs(text));
  } catch (const cfg::TableError&) {
  }
  try {
    Check(cfg::ParseLevelConfigs(text));
  } catch (const cfg::TableError&) {
  }
  return 0;
}
