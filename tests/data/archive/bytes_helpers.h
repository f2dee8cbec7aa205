#pragma once
// Byte strings written as hexadecimal text in tests, and printed back the same way.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace archivetest {

// "08 ff 01" -> the three bytes; spaces are ignored.
inline std::string Hex(std::string_view text) {
  std::string bytes;
  int high = -1;
  for (char c : text) {
    if (c == ' ') continue;
    int nibble = -1;
    if (c >= '0' && c <= '9') nibble = c - '0';
    if (c >= 'a' && c <= 'f') nibble = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') nibble = c - 'A' + 10;
    if (nibble < 0) throw std::invalid_argument("not a hex digit in test bytes");
    if (high < 0) {
      high = nibble;
    } else {
      bytes.push_back(static_cast<char>(high * 16 + nibble));
      high = -1;
    }
  }
  if (high >= 0) throw std::invalid_argument("odd number of hex digits in test bytes");
  return bytes;
}

inline std::string ToHex(std::string_view bytes) {
  std::string text;
  for (char c : bytes) {
    char pair[4];
    std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(c));
    if (!text.empty()) text.push_back(' ');
    text += pair;
  }
  return text;
}

}  // namespace archivetest
