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
    throw AssetError(fmt::format("{}: not valid JSON ({})", fileName, e.what()));
  }
}

std::string JsonExcerpt(const nlohmann::json& value) {
  constexpr std::size_t kLimit = 40;
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > kLimit) text = text.substr(0, kLimit) + "...";
  return text;
}

}  // namespace eng
