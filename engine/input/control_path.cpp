/*
 * Cuts the text of a binding path at each '/' from left to right and sorts the pieces into one
 * device part and the control parts after it. Brackets or braces around a piece set its kind, and
 * its position decides whether that kind is allowed. The first broken rule ends the parse with a
 * reason, so a half-built path is not returned.
 */
#include "engine/input/control_path.h"

#include <cctype>
#include <cstddef>
#include <utility>

#include <fmt/format.h>

namespace eng {
namespace {

// The cast is needed because isalnum is undefined for negative values other than EOF, and a plain
// char can be negative for bytes outside ASCII.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool AllNameChars(std::string_view text, bool allowStar) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!IsNameChar(c) && !(allowStar && c == '*')) return false;
  }
  return true;
}

bool Enclosed(std::string_view text, char open, char close) {
  return text.size() >= 2 && text.front() == open && text.back() == close;
}

std::optional<ControlPath> Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return std::nullopt;
}

}  // namespace

std::optional<ControlPath> ControlPath::Parse(std::string_view text, std::string* error) {
  const std::string quoted = fmt::format("\"{}\"", text);
  std::string_view rest = text;
  // Only one leading slash is dropped: "/Keyboard/w" gives Keyboard and w, while "//w" leaves "/w"
  // and fails on its empty first part.
  if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  if (rest.empty()) return Fail(error, "control path " + quoted + " names no device");

  ControlPath path;
  bool first = true;
  while (true) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    Part parsed;
    // Catches a doubled slash and a trailing one: "Keyboard/" leaves an empty last part.
    if (part.empty()) return Fail(error, "control path " + quoted + " has an empty part");
    if (Enclosed(part, '<', '>')) {
      if (!first) return Fail(error, "control path " + quoted + ": a layout may only name the device");
      parsed.kind = Part::Kind::Layout;
      parsed.text = part.substr(1, part.size() - 2);
      if (!AllNameChars(parsed.text, false)) return Fail(error, "control path " + quoted + " has a bad layout name");
    } else if (Enclosed(part, '{', '}')) {
      if (first) return Fail(error, "control path " + quoted + ": a usage cannot name the device");
      parsed.kind = Part::Kind::Usage;
      parsed.text = part.substr(1, part.size() - 2);
      if (!AllNameChars(parsed.text, false)) return Fail(error, "control path " + quoted + " has a bad usage name");
    } else {
      parsed.kind = Part::Kind::Name;
      parsed.text = part;
      if (!AllNameChars(parsed.text, true)) {
        return Fail(error, "control path " + quoted + " has a bad name \"" + std::string(part) + "\"");
      }
    }
    if (first) {
      path.device = std::move(parsed);
    } else {
      path.controls.push_back(std::move(parsed));
    }
    first = false;
    if (slash == std::string_view::npos) break;
    rest = rest.substr(slash + 1);
  }
  return path;
}

}  // namespace eng
