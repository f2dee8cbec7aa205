/*
 * Takes a config table from its resource name to parsed JSON, turning lookup, read and parse
 * failures into a TableError that names the table. LoadTableJson finds the text and hands it to
 * ParseTableJson. The root's shape is not tested there but in RequireArrayRoot, which ReadRows
 * calls before it builds rows.
 */
#include "data/config/table_json.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/table_error.h"
#include "engine/scene/resources.h"

namespace cfg {

nlohmann::json ParseTableJson(std::string_view text, std::string_view table) {
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    const std::size_t end = std::min(e.byte, text.size());
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n');
    throw TableError(TableError::Kind::NotJson, std::string(table),
                     fmt::format("not valid JSON at byte {} (line {})", e.byte, line));
  } catch (const nlohmann::json::exception& e) {
    throw TableError(TableError::Kind::NotJson, std::string(table), fmt::format("not valid JSON ({})", e.what()));
  }
}

nlohmann::json LoadTableJson(const std::string& fileName) {
  const std::string name = "GameDatas/" + fileName;
  const eng::ResourceResult<eng::TextAsset> found = eng::Resources::TryLoad<eng::TextAsset>(name);
  switch (found.status) {
    case eng::ResourceStatus::Found:
      return ParseTableJson(found.value->text(), fileName);
    case eng::ResourceStatus::Missing:
      throw TableError(TableError::Kind::Missing, fileName,
                       fmt::format("no resource {0} (looked for Resources/{0}.json, .txt and .xml)", name));
    case eng::ResourceStatus::WrongType:
    case eng::ResourceStatus::Malformed:
      break;
  }
  // Reached for WrongType and Malformed alike.
  throw TableError(TableError::Kind::Unreadable, fileName, fmt::format("resource {} could not be read", name));
}

void RequireArrayRoot(const nlohmann::json& root, std::string_view table) {
  if (root.is_array()) return;
  throw TableError(TableError::Kind::Format, std::string(table),
                   fmt::format("the root must be a JSON array of rows, not {}", root.type_name()));
}

}  // namespace cfg
