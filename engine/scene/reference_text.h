#pragma once
// The "#id" / "#id:Type" reference text of scene files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct ReferenceText {
  std::int64_t id = 0;
  std::string typeName;  // empty for a reference to the object itself
};

// Nullopt when the text is not "#<digits>" optionally followed by ":<type name>".
std::optional<ReferenceText> ParseReferenceText(std::string_view text);
std::string FormatReferenceText(std::int64_t id, std::string_view typeName = {});

}  // namespace eng
