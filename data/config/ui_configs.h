#pragma once
// The screen table: one row per screen kind, looked up by UIType.
#include <map>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/config/ui_config.h"
#include "data/config/ui_type.h"

namespace cfg {

class Tables;

class UIConfigs {
 public:
  static constexpr std::string_view kFileName = "uiconfigs";

  // `root` must be an array of row objects. Throws TableError: Format for a root that is not an array or a bad
  // row, DuplicateKey at the first row whose id is already present (rows after it are not read).
  explicit UIConfigs(const nlohmann::json& root);

  // The map points into the list, so the table moves (which keeps the list's storage) but never copies.
  UIConfigs(UIConfigs&&) noexcept = default;
  UIConfigs& operator=(UIConfigs&&) noexcept = default;
  UIConfigs(const UIConfigs&) = delete;
  UIConfigs& operator=(const UIConfigs&) = delete;

  const std::map<GameLib::UIType, const UIConfig*>& DataMap() const { return _dataMap; }
  // In file order.
  const std::vector<UIConfig>& DataList() const { return _dataList; }

  // Null when the kind has no row.
  const UIConfig* GetOrDefault(GameLib::UIType key) const;
  // Throws std::out_of_range naming the kind when it has no row.
  const UIConfig& Get(GameLib::UIType key) const;
  const UIConfig& operator[](GameLib::UIType key) const { return Get(key); }

  void ResolveRef(const Tables& tables) const;

 private:
  std::map<GameLib::UIType, const UIConfig*> _dataMap;
  std::vector<UIConfig> _dataList;
};

// The table from the text of its file. Throws TableError only: NotJson, then as the constructor.
UIConfigs ParseUIConfigs(std::string_view text);

}  // namespace cfg
