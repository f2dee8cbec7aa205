#pragma once
// One row of the screen table: the asset address a screen's UI is instantiated from.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "data/config/row_base.h"
#include "data/config/ui_type.h"

namespace cfg {

class Tables;

// Tables hand rows out as const only, which keeps the fields read-only once built.
class UIConfig final : public RowBase {
 public:
  static constexpr std::int32_t kTypeId = TypeIdOf("UIConfig");

  UIConfig() = default;
  // Throws TableError (Format) when the node is not an object or a key is missing or of the wrong kind.
  explicit UIConfig(const nlohmann::json& node);
  static UIConfig DeserializeUIConfig(const nlohmann::json& node) { return UIConfig(node); }

  GameLib::UIType Id = GameLib::UIType::None;
  std::string Path;

  // The field list, in the order the keys are read.
  template <class V>
  void Visit(V& v) {
    v("id", Id);
    v("path", Path);
  }

  std::int32_t GetTypeId() const override { return kTypeId; }
  // No field refers to another table.
  void ResolveRef(const Tables&) const {}
  // "{ id:<member name, or the number when it names none>,path:<Path>,}"
  std::string ToString() const;
};

}  // namespace cfg
