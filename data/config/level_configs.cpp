/*
 * Reads the level rows into a list, then indexes them by (level, sub-level) with pointers into
 * that list. Lookups go through the index, while the list keeps the file's row order.
 */
#include "data/config/level_configs.h"

#include <string>

#include <fmt/format.h>

#include "data/config/table_error.h"
#include "data/config/table_json.h"

namespace cfg {

LevelConfigs::LevelConfigs(const nlohmann::json& root) {
  _dataList = ReadRows<LevelConfig>(root, kFileName);
  // The list is complete and no longer grows, so pointers into it stay valid.
  for (std::size_t index = 0; index < _dataList.size(); ++index) {
    const LevelConfig& row = _dataList[index];
    // On a repeated key emplace inserts nothing and returns the earlier entry, whose pointer minus
    // the list start is that row's index. If rows 0 and 2 are both (1, 0), the error is placed at
    // row 2 and names row 0.
    if (const auto [at, added] = _dataMapUnion.emplace(std::pair{row.Level, row.SubLevel}, &row); !added) {
      throw TableError(TableError::Kind::DuplicateKey, std::string(kFileName),
                       fmt::format("level {} sub_level {} is already used by row {}", row.Level, row.SubLevel,
                                   at->second - _dataList.data()),
                       index);
    }
  }
}

const LevelConfig* LevelConfigs::Get(std::int32_t level, std::int32_t sub_level) const {
  const auto found = _dataMapUnion.find({level, sub_level});
  return found == _dataMapUnion.end() ? nullptr : found->second;
}

void LevelConfigs::ResolveRef(const Tables& tables) const {
  for (const LevelConfig& row : _dataList) row.ResolveRef(tables);
}

LevelConfigs ParseLevelConfigs(std::string_view text) {
  return LevelConfigs(ParseTableJson(text, LevelConfigs::kFileName));
}

}  // namespace cfg
