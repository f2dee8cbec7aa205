#include "data/archive/utf8_repair.h"

#include <cstddef>

namespace ArchiveNs {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The range the second byte of a sequence led by `lead` must fall in; the later bytes of a
// sequence are always 0x80..0xBF. Ranges exclude overlong forms, surrogates and values past U+10FFFF.
struct LeadRule {
  int length;  // 0: the byte cannot start a sequence
  unsigned char secondLow;
  unsigned char secondHigh;
};

LeadRule RuleFor(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

std::string ReplaceInvalidUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      out.push_back(bytes[i]);
      ++i;
      continue;
    }
    const LeadRule rule = RuleFor(lead);
    if (rule.length == 0) {
      out.append(kReplacement);
      ++i;
      continue;
    }
    // Count how far the sequence stays well-formed; a break replaces the bytes before it as
    // one unit and decoding resumes at the breaking byte.
    int good = 1;
    while (good < rule.length && i + good < bytes.size()) {
      const auto next = static_cast<unsigned char>(bytes[i + good]);
      const unsigned char low = good == 1 ? rule.secondLow : 0x80;
      const unsigned char high = good == 1 ? rule.secondHigh : 0xBF;
      if (next < low || next > high) break;
      ++good;
    }
    if (good == rule.length) {
      out.append(bytes.substr(i, good));
    } else {
      out.append(kReplacement);
    }
    i += good;
  }
  return out;
}

}  // namespace ArchiveNs
