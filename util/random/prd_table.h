#pragma once
// The "prd" table: an XML document whose "/root/item" elements each give a nominal percentage ("p", an integer)
// and its constant C ("c", a decimal number).
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

namespace GameLib {

using PrdTable = std::map<std::int32_t, float>;

// The rows that read, a later row overwriting an earlier one of the same p. A row whose "p" or "c" is missing or
// does not read is logged ("prd wrong: p:<p>, c:<c>") and skipped. Nullopt when the text is not well-formed XML.
std::optional<PrdTable> ParsePrdTable(std::string_view xml);

}  // namespace GameLib
