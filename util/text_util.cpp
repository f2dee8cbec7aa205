/*
 * Wraps label text in rich-text tags, checking a colour before it goes into the markup.
 */
#include "util/text_util.h"

#include <algorithm>

#include "engine/core/log.h"

namespace GameLib {
namespace {

constexpr const char* kInvalidColor = "Invalid hex color format. Please use a valid 6-character hex color.";

// Plain ASCII ranges keep the test independent of the locale and defined for negative char values,
// unlike std::isxdigit.
bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

}  // namespace

std::string TextUtil::CreateColoredText(std::string_view inputText, std::string_view hexColor) {
  if (!IsValidHexColor(hexColor)) {
    eng::Log::Error(kInvalidColor);
    return std::string(inputText);
  }
  return "<color=#" + std::string(hexColor) + ">" + std::string(inputText) + "</color>";
}

std::string TextUtil::CreateBoldText(std::string_view inputText) const {
  return "<b>" + std::string(inputText) + "</b>";
}

std::string TextUtil::CreateColorBoldText(std::string_view inputText, std::string_view hexColor) const {
  // A bad colour costs the bold as well: no tag is added at all.
  if (!IsValidHexColor(hexColor)) {
    eng::Log::Error(kInvalidColor);
    return std::string(inputText);
  }
  return "<b><color=#" + std::string(hexColor) + ">" + std::string(inputText) + "</color></b>";
}

bool TextUtil::IsValidHexColor(std::string_view hexColor) {
  // "FFF" and "#FF5722" fail on their length (3 and 7), "GG0000" on its digits.
  return hexColor.size() == 6 && std::all_of(hexColor.begin(), hexColor.end(), IsHexDigit);
}

}  // namespace GameLib
