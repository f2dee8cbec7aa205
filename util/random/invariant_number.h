#pragma once
// Numbers read from data text without the locale: surrounding whitespace is trimmed and a leading '+' accepted;
// anything else around the number makes it unreadable.
#include <cstdint>
#include <optional>
#include <string_view>

namespace GameLib {

std::optional<std::int32_t> ParseInvariantInt32(std::string_view text);
std::optional<float> ParseInvariantFloat(std::string_view text);

}  // namespace GameLib
