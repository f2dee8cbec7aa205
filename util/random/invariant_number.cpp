/*
 * Parses a whole text as one number: NumberPart strips what std::from_chars would refuse, and
 * ParseWhole then demands that the conversion use up every remaining character.
 */
#include "util/random/invariant_number.h"

#include <charconv>
#include <system_error>

namespace GameLib {
namespace {

constexpr std::string_view kWhitespace = " \t\n\r\v\f";

// The trimmed text without one leading '+'; a '+' followed by another sign stays, so from_chars refuses it.
std::string_view NumberPart(std::string_view text) {
  const auto first = text.find_first_not_of(kWhitespace);
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
  // from_chars takes a minus sign but no plus: "+5" becomes "5", while "+-5" and a lone "+" stay
  // as they are and fail.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

template <class T, class... Format>
std::optional<T> ParseWhole(std::string_view text, Format... format) {
  const std::string_view number = NumberPart(text);
  if (number.empty()) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value, format...);
  // A value out of the type's range sets error; in "12x" the conversion stops early, so end falls
  // short.
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int32_t> ParseInvariantInt32(std::string_view text) { return ParseWhole<std::int32_t>(text); }

std::optional<float> ParseInvariantFloat(std::string_view text) {
  return ParseWhole<float>(text, std::chars_format::general);
}

}  // namespace GameLib
