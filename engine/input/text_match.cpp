/*
 * Compares text without regard to case, either whole or against a pattern in which a star stands
 * for any run of characters, even an empty one.
 */
#include "engine/input/text_match.h"

#include <cctype>
#include <cstddef>

namespace eng {
namespace {
// tolower is undefined for negative values, which a plain char can hold, hence the unsigned cast.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

bool GlobMatchIgnoreCase(std::string_view pattern, std::string_view text) {
  // Greedy matching with one backtrack point per star: linear enough for path components.
  std::size_t p = 0, t = 0;
  std::size_t star = std::string_view::npos, resume = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = t;
    } else if (p < pattern.size() && Lower(pattern[p]) == Lower(text[t])) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      // The last star takes one more character and matching restarts after it: "*ab" against "aab"
      // fails at the second a, then succeeds from there.
      p = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace eng
