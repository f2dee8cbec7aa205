/*
 * Builds the screen table from JSON and looks rows up by screen kind. Text is parsed to a JSON
 * tree, the tree becomes a vector of rows, and a map of pointers into that vector is filled along
 * the way. Lookups go through the map alone, so the vector must keep its storage for as long as
 * the table is used.
 */
#include "data/config/ui_configs.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "data/config/table_error.h"
#include "data/config/table_json.h"
#include "engine/core/type_names.h"

namespace cfg {
namespace {

// "3 (StartMenuUI)", or the bare number when it names no kind.
std::string Describe(GameLib::UIType key) {
  const std::string number = std::to_string(static_cast<std::int32_t>(key));
  const std::string name = eng::EnumName(key);
  return name == number ? number : fmt::format("{} ({})", number, name);
}

}  // namespace

UIConfigs::UIConfigs(const nlohmann::json& root) {
  // Duplicates are found while reading: a later row's fault does not hide an earlier duplicate.
  _dataList = ReadRows<UIConfig>(root, kFileName, [this](const UIConfig& row, std::size_t index) {
    // When the id is taken, emplace changes nothing and returns the existing entry, so the first
    // row keeps the id.
    if (const auto [at, added] = _dataMap.emplace(row.Id, &row); !added) {
      // Both rows sit in one array, so the pointer difference counts the rows between them: row 5
      // repeating row 2's id gives 5 - 3 = 2.
      const std::size_t earlier = index - static_cast<std::size_t>(&row - at->second);
      throw TableError(TableError::Kind::DuplicateKey, std::string(kFileName),
                       fmt::format("id {} is already used by row {}", Describe(row.Id), earlier), index);
    }
  });
}

const UIConfig* UIConfigs::GetOrDefault(GameLib::UIType key) const {
  const auto found = _dataMap.find(key);
  return found == _dataMap.end() ? nullptr : found->second;
}

const UIConfig& UIConfigs::Get(GameLib::UIType key) const {
  if (const UIConfig* row = GetOrDefault(key)) return *row;
  throw std::out_of_range(fmt::format("config table '{}' has no row for UIType {}", kFileName, Describe(key)));
}

void UIConfigs::ResolveRef(const Tables& tables) const {
  for (const UIConfig& row : _dataList) row.ResolveRef(tables);
}

UIConfigs ParseUIConfigs(std::string_view text) { return UIConfigs(ParseTableJson(text, UIConfigs::kFileName)); }

}  // namespace cfg
