/*
 * Fills a level row by passing a RowReader through its Visit list; the first bad key throws.
 */
#include "data/config/level_config.h"

#include "data/config/row_reader.h"

namespace cfg {

LevelConfig::LevelConfig(const nlohmann::json& node) {
  RowReader reader(node);
  Visit(reader);
}

std::string LevelConfig::ToString() const {
  return "{ level:" + std::to_string(Level) + ",subLevel:" + std::to_string(SubLevel) + ",path:" + Path + ",}";
}

}  // namespace cfg
