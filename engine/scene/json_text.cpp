/*
 * Parses JSON text, turning the library's exceptions into AssetError, and renders values as short
 * excerpts for messages by a recursive walk bounded in depth and length.
 */
#include "engine/scene/json_text.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/asset_error.h"

namespace eng {

nlohmann::json ParseJsonText(std::string_view text, std::string_view fileName) {
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    const std::size_t end = std::min<std::size_t>(e.byte, text.size());
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n');
    throw AssetError(fmt::format("{}: not valid JSON at byte {} (line {})", fileName, e.byte, line));
  } catch (const nlohmann::json::exception& e) {
    // Other library errors, such as a number too large to represent, have no byte position.
    throw AssetError(fmt::format("{}: not valid JSON ({})", fileName, e.what()));
  }
}

namespace {

// Writes at most `budget` characters of `value` into `out`, never descending deeper than `depth`: excerpts of
// hostile input (deeply nested arrays) stay short and cannot exhaust the stack.
void Excerpt(const nlohmann::json& value, int depth, std::string& out, std::size_t budget) {
  if (out.size() >= budget) return;
  if (!value.is_structured()) {
    // With the replace handler, invalid UTF-8 in a string does not make dump throw.
    out += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  const bool array = value.is_array();
  if (depth == 0) {
    out += array ? "[...]" : "{...}";
    return;
  }
  out += array ? '[' : '{';
  bool first = true;
  for (auto it = value.begin(); it != value.end() && out.size() < budget; ++it) {
    if (!first) out += ',';
    first = false;
    if (!array) out += nlohmann::json(it.key()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ':';
    Excerpt(*it, depth - 1, out, budget);
  }
  if (out.size() < budget) out += array ? ']' : '}';
}

}  // namespace

std::string JsonExcerpt(const nlohmann::json& value) {
  constexpr std::size_t kLimit = 40;
  std::string text;
  // The extra character tells a text of exactly 40, kept whole, from a longer one, which is cut to
  // 40 plus "...".
  Excerpt(value, 8, text, kLimit + 1);
  if (text.size() > kLimit) text = text.substr(0, kLimit) + "...";
  return text;
}

}  // namespace eng
