#pragma once
// Fills a row from one JSON object through the row's field list (`template <class V> void Visit(V&)`), testing
// each key's JSON kind in the order the list names them. Numbers become signed 32-bit integers by truncation
// toward zero, saturating outside the range; strings are taken as they are; other keys are ignored.
#include <cstdint>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace cfg {

// Faults are TableError (Format) without a table; the table that reads the row places them.
class RowReader {
 public:
  explicit RowReader(const nlohmann::json& node);

  void operator()(const char* key, std::int32_t& field);
  void operator()(const char* key, std::string& field);

  // Enum fields read as numbers; a value that names no member is kept as it is.
  template <class E>
    requires std::is_enum_v<E> && std::is_same_v<std::underlying_type_t<E>, std::int32_t>
  void operator()(const char* key, E& field) {
    std::int32_t raw = 0;
    (*this)(key, raw);
    field = static_cast<E>(raw);
  }

 private:
  const nlohmann::json& node_;
};

}  // namespace cfg
