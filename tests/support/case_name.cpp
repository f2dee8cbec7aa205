/*
 * Builds a test name in one pass, holding back each gap until a kept character follows, so none
 * trails.
 */
#include "support/case_name.h"

#include <cctype>

namespace testsupport {
namespace {

// The cast matters: std::isalnum is undefined for negative char values.
bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string TestNameOf(std::string_view text) {
  std::string name;
  bool gap = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // "a -5" gives "a_minus5", but "3-5" gives "3_5", since that minus follows a digit.
    const bool minus = c == '-' && i + 1 < text.size() && IsDigit(text[i + 1]) && (i == 0 || !IsAlnum(text[i - 1]));
    if (!minus && !IsAlnum(c)) {
      gap = true;
      continue;
    }
    if (gap && !name.empty()) name.push_back('_');
    gap = false;
    if (minus) {
      name += "minus";
    } else {
      name.push_back(c);
    }
  }
  return name;
}

}  // namespace testsupport
