/*
 * Runs byte sequences through the UTF-8 repair and compares the results as hex, which keeps
 * failures readable. Well-formed text, including NUL and a byte order mark, must come back
 * unchanged.
 */
#include "data/archive/utf8_repair.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/archive/bytes_helpers.h"

namespace {

using archivetest::Hex;
using archivetest::ToHex;

struct Utf8Case {
  const char* name;
  const char* input;
  const char* expected;
};

// A maximal subpart is the longest start of a sequence that could still have become valid. e2 82
// is such a start, so it yields one replacement; after e0 the byte 80 is not allowed, so e0 80 80
// yields three.
TEST(ReplaceInvalidUtf8, EachMaximalIllFormedSubpartBecomesOneReplacement) {
  // The UTF-8 form of U+FFFD, the replacement character.
  const char* fffd = "ef bf bd";
  const std::vector<Utf8Case> cases = {
      {"empty", "", ""},
      {"ascii and nul", "61 00 62", "61 00 62"},
      {"two, three and four byte forms", "c3 a9 e2 82 ac f0 9f 98 80", "c3 a9 e2 82 ac f0 9f 98 80"},
      {"highest code point", "f4 8f bf bf", "f4 8f bf bf"},
      {"byte order mark kept", "ef bb bf 61", "ef bb bf 61"},
      {"lone continuation", "80", fffd},
      {"overlong two-byte lead", "c0 80", "ef bf bd ef bf bd"},
      {"overlong three-byte", "e0 80 80", "ef bf bd ef bf bd ef bf bd"},
      {"surrogate", "ed a0 80", "ef bf bd ef bf bd ef bf bd"},
      {"past U+10FFFF", "f4 90 80 80", "ef bf bd ef bf bd ef bf bd ef bf bd"},
      {"lead that never starts a sequence", "f5 61", "ef bf bd 61"},
      {"sequence cut by ascii", "e2 82 61", "ef bf bd 61"},
      {"sequence cut by the end", "f0 9f 98", fffd},
      // The Unicode standard's own example of the practice.
      {"standard example", "61 f1 80 80 e1 80 c2 62 80 63 80 bf 64",
       "61 ef bf bd ef bf bd ef bf bd 62 ef bf bd 63 ef bf bd ef bf bd 64"},
  };
  for (const Utf8Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToHex(ArchiveNs::ReplaceInvalidUtf8(Hex(c.input))), ToHex(Hex(c.expected)));
  }
}

}  // namespace
