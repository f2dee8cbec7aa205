#pragma once
// The one error type of config-table reading: every fault names the table and, when a row is at fault, the row
// (counted from 0).
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace cfg {

class TableError : public std::runtime_error {
 public:
  enum class Kind {
    Missing,       // no resource of that name
    Unreadable,    // the resource exists but its file could not be read
    NotJson,       // the text does not parse as JSON
    Format,        // a root that is not an array, a row that is not an object, a key missing or of the wrong kind
    DuplicateKey,  // two rows under the same key
  };

  TableError(Kind kind, std::string table, std::string detail, std::optional<std::size_t> row = std::nullopt);

  Kind kind() const { return kind_; }
  // Empty for a fault found in a lone row, before any table placed it.
  const std::string& table() const { return table_; }
  std::optional<std::size_t> row() const { return row_; }
  // The fault itself, without the table and row.
  const std::string& detail() const { return detail_; }

  // The same fault, placed at a row of a table.
  TableError At(std::string table, std::size_t row) const;

 private:
  Kind kind_;
  std::string table_;
  std::string detail_;
  std::optional<std::size_t> row_;
};

}  // namespace cfg
