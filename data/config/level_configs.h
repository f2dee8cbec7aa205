#pragma once
// The level table: one row per (level, sub-level) pair.
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/config/level_config.h"

namespace cfg {

class Tables;

class LevelConfigs {
 public:
  static constexpr std::string_view kFileName = "levelconfigs";

  // `root` must be an array of row objects. Throws TableError: Format for a root that is not an array or a bad
  // row; DuplicateKey for a repeated (level, sub_level) pair, tested only once every row has been read.
  explicit LevelConfigs(const nlohmann::json& root);

  // The map points into the list, so the table moves (which keeps the list's storage) but never copies.
  LevelConfigs(LevelConfigs&&) noexcept = default;
  LevelConfigs& operator=(LevelConfigs&&) noexcept = default;
  LevelConfigs(const LevelConfigs&) = delete;
  LevelConfigs& operator=(const LevelConfigs&) = delete;

  // In file order.
  const std::vector<LevelConfig>& DataList() const { return _dataList; }
  // Null when the pair has no row.
  const LevelConfig* Get(std::int32_t level, std::int32_t sub_level) const;

  void ResolveRef(const Tables& tables) const;

 private:
  std::vector<LevelConfig> _dataList;
  std::map<std::pair<std::int32_t, std::int32_t>, const LevelConfig*> _dataMapUnion;
};

// The table from the text of its file. Throws TableError only: NotJson, then as the constructor.
LevelConfigs ParseLevelConfigs(std::string_view text);

}  // namespace cfg
