#pragma once
// One row of the level table: the asset address of a (level, sub-level)'s scene content.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "data/config/row_base.h"

namespace cfg {

class Tables;

// Tables hand rows out as const only, which keeps the fields read-only once built.
class LevelConfig final : public RowBase {
 public:
  static constexpr std::int32_t kTypeId = TypeIdOf("LevelConfig");

  LevelConfig() = default;
  // Throws TableError (Format) when the node is not an object or a key is missing or of the wrong kind.
  explicit LevelConfig(const nlohmann::json& node);
  static LevelConfig DeserializeLevelConfig(const nlohmann::json& node) { return LevelConfig(node); }

  // Counted from 0.
  std::int32_t Level = 0;
  // The game looks up sub-level 0 only.
  std::int32_t SubLevel = 0;
  std::string Path;

  // The field list, in the order the keys are read.
  template <class V>
  void Visit(V& v) {
    v("level", Level);
    v("sub_level", SubLevel);
    v("path", Path);
  }

  std::int32_t GetTypeId() const override { return kTypeId; }
  // No field refers to another table.
  void ResolveRef(const Tables&) const {}
  // "{ level:<Level>,subLevel:<SubLevel>,path:<Path>,}"
  std::string ToString() const;
};

}  // namespace cfg
