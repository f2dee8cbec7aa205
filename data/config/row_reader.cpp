#include "data/config/row_reader.h"

#include <fmt/format.h>

#include "data/config/table_error.h"
#include "engine/core/math/wrap.h"
#include "engine/scene/json_text.h"

namespace cfg {
namespace {

// "string \"3\"", "array of 2": containers are never printed, since printing recurses as deep as they nest.
std::string Describe(const nlohmann::json& value) {
  if (value.is_array()) return fmt::format("array of {}", value.size());
  if (value.is_object()) return fmt::format("object of {} keys", value.size());
  if (value.is_null()) return "null";
  return fmt::format("{} {}", value.type_name(), eng::JsonExcerpt(value));
}

[[noreturn]] void WrongKind(const char* key, const char* wanted, const nlohmann::json& found) {
  throw TableError(TableError::Kind::Format, "",
                   fmt::format("\"{}\" must be a {}, not {}", key, wanted, Describe(found)));
}

// A missing member has no kind, so it fails the kind test like a member of the wrong kind.
const nlohmann::json& Member(const nlohmann::json& node, const char* key, const char* wanted) {
  const auto found = node.find(key);
  if (found == node.end()) {
    throw TableError(TableError::Kind::Format, "", fmt::format("\"{}\" is missing (a {} is required)", key, wanted));
  }
  return *found;
}

}  // namespace

RowReader::RowReader(const nlohmann::json& node) : node_(node) {
  if (!node.is_object()) {
    throw TableError(TableError::Kind::Format, "",
                     fmt::format("a row must be a JSON object, not {}", Describe(node)));
  }
}

void RowReader::operator()(const char* key, std::int32_t& field) {
  const nlohmann::json& value = Member(node_, key, "number");
  if (!value.is_number()) WrongKind(key, "number", value);
  field = eng::SaturateToInt32(value.get<double>());
}

void RowReader::operator()(const char* key, std::string& field) {
  const nlohmann::json& value = Member(node_, key, "string");
  if (!value.is_string()) WrongKind(key, "string", value);
  field = value.get<std::string>();
}

}  // namespace cfg
