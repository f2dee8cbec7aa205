/*
 * Turns XML text into a map from percentage to constant, judging each row by itself so that an
 * unreadable one costs only that row.
 */
#include "util/random/prd_table.h"

#include <string>

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "util/random/invariant_number.h"

namespace GameLib {

std::optional<PrdTable> ParsePrdTable(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
  PrdTable table;
  for (const pugi::xpath_node& row : document.select_nodes("/root/item")) {
    // child_value of a missing child is empty, which reads as no number.
    const std::string_view pText = row.node().child_value("p");
    const std::string_view cText = row.node().child_value("c");
    const std::optional<std::int32_t> p = ParseInvariantInt32(pText);
    const std::optional<float> c = ParseInvariantFloat(cText);
    if (p && c) {
      table.insert_or_assign(*p, *c);
    } else {
      eng::Log::Error("prd wrong: p:" + std::string(pText) + ", c:" + std::string(cText));
    }
  }
  // Well-formed XML without a matching element gives an empty table, not nullopt, so callers can
  // tell it from a parse failure.
  return table;
}

}  // namespace GameLib
