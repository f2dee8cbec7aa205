/*
 * Converts between reference text and its parts, an id and an optional type name.
 */
#include "engine/scene/reference_text.h"

#include <charconv>

#include <fmt/format.h>

namespace eng {

std::optional<ReferenceText> ParseReferenceText(std::string_view text) {
  if (text.size() < 2 || text[0] != '#') return std::nullopt;
  const std::size_t colon = text.find(':');
  // In "#12:Mover" the colon is at 3, so the count is 2 and `digits` is "12".
  const std::string_view digits = text.substr(1, colon == std::string_view::npos ? std::string_view::npos : colon - 1);
  if (digits.empty()) return std::nullopt;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  ReferenceText reference;
  const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), reference.id);
  // Only digits get this far, so a failure here means the number does not fit in 64 signed bits.
  // "#12:" is refused below.
  if (parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size()) return std::nullopt;
  if (colon != std::string_view::npos) {
    reference.typeName = std::string(text.substr(colon + 1));
    if (reference.typeName.empty()) return std::nullopt;
  }
  return reference;
}

std::string FormatReferenceText(std::int64_t id, std::string_view typeName) {
  std::string text = fmt::format("#{}", id);
  if (!typeName.empty()) {
    text += ':';
    text += typeName;
  }
  return text;
}

}  // namespace eng
