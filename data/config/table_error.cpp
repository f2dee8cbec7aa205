/*
 * Composes the what() text from a fault's table, row and detail.
 */
#include "data/config/table_error.h"

#include <fmt/format.h>

namespace cfg {
namespace {

std::string Compose(const std::string& table, std::optional<std::size_t> row, const std::string& detail) {
  std::string where = table.empty() ? "config row" : fmt::format("config table '{}'", table);
  if (row) where += fmt::format(", row {}", *row);
  return where + ": " + detail;
}

}  // namespace

// The base is built before the members, so Compose reads the strings before they are moved.
TableError::TableError(Kind kind, std::string table, std::string detail, std::optional<std::size_t> row)
    : std::runtime_error(Compose(table, row, detail)),
      kind_(kind),
      table_(std::move(table)),
      detail_(std::move(detail)),
      row_(row) {}

// Built from detail_, not what(), so the old location prefix is not repeated.
TableError TableError::At(std::string table, std::size_t row) const {
  return TableError(kind_, std::move(table), detail_, row);
}

}  // namespace cfg
