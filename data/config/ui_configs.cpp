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
  RequireArrayRoot(root, kFileName);
  // Reserved up front: the map keeps pointers into the list.
  _dataList.reserve(root.size());
  std::size_t index = 0;
  for (const nlohmann::json& node : root) {
    try {
      _dataList.emplace_back(node);
    } catch (const TableError& fault) {
      throw fault.At(std::string(kFileName), index);
    }
    const UIConfig& row = _dataList.back();
    if (const auto [at, added] = _dataMap.emplace(row.Id, &row); !added) {
      throw TableError(TableError::Kind::DuplicateKey, std::string(kFileName),
                       fmt::format("id {} is already used by row {}", Describe(row.Id), at->second - _dataList.data()),
                       index);
    }
    ++index;
  }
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
