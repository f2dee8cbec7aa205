#pragma once
// From a table's file to its JSON root. The tables are built-in text resources "GameDatas/<file name>".
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace cfg {

// Throws TableError (NotJson) naming the table, with the byte and line where parsing stopped.
nlohmann::json ParseTableJson(std::string_view text, std::string_view table);

// Reads and parses the resource "GameDatas/<fileName>". Throws TableError: Missing, Unreadable or NotJson.
nlohmann::json LoadTableJson(const std::string& fileName);

// Throws TableError (Format) naming the table unless the root is an array.
void RequireArrayRoot(const nlohmann::json& root, std::string_view table);

}  // namespace cfg
