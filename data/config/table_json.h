#pragma once
// From a table's file to its JSON root. The tables are built-in text resources "GameDatas/<file name>".
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/config/table_error.h"

namespace cfg {

// Throws TableError (NotJson) naming the table, with the byte and line where parsing stopped.
nlohmann::json ParseTableJson(std::string_view text, std::string_view table);

// Reads and parses the resource "GameDatas/<fileName>". Throws TableError: Missing, Unreadable or NotJson.
nlohmann::json LoadTableJson(const std::string& fileName);

// Throws TableError (Format) naming the table unless the root is an array.
void RequireArrayRoot(const nlohmann::json& root, std::string_view table);

// The rows of an array root, each built from its JSON object; a row's fault is placed at its table and index.
// `onRow` sees each row (and its index) as soon as it is read. The list is reserved up front, so pointers into it
// stay valid, also once it is returned.
template <class Row, class OnRow = void (*)(const Row&, std::size_t)>
std::vector<Row> ReadRows(const nlohmann::json& root, std::string_view table, OnRow onRow = nullptr) {
  RequireArrayRoot(root, table);
  std::vector<Row> rows;
  rows.reserve(root.size());
  for (const nlohmann::json& node : root) {
    try {
      rows.emplace_back(node);
    } catch (const TableError& fault) {
      throw fault.At(std::string(table), rows.size());
    }
    if constexpr (!std::is_pointer_v<OnRow>) onRow(rows.back(), rows.size() - 1);
  }
  return rows;
}

}  // namespace cfg
