/*
 * Checks the byte layout that WriteArchiveContainer produces and ReadArchiveContainer takes apart:
 * a 4-byte little-endian entry count, then per entry a key length in 7-bit groups, the key, a
 * 4-byte payload length and the payload. The writer tests compare exact bytes; the reader tests
 * walk the ReadCases table, which also feeds the write-back test. On damaged input the reader is
 * expected to return the entries it got before the fault together with an error text, not to
 * throw.
 */
#include "data/archive/archive_container.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/archive/bytes_helpers.h"

namespace {

using ArchiveNs::ArchiveEntry;
using ArchiveNs::ReadArchiveContainer;
using ArchiveNs::WriteArchiveContainer;
using archivetest::Hex;
using archivetest::ToHex;
using ::testing::HasSubstr;

const std::string kLevelKey = "ArchiveNs.LevelArchive";

// Spelled out by hand, independent of the writer: count 1, key length 0x16 = 22, the key, payload
// length 2, payload. That is 4 + 1 + 22 + 4 + 2 = 33 bytes.
std::string LevelOnlyFile() {
  return Hex("01 00 00 00 16") + kLevelKey + Hex("02 00 00 00 08 02");
}

TEST(ArchiveContainer, SingleLevelEntryIsThirtyThreeBytesBothWays) {
  const std::vector<ArchiveEntry> entries = {{kLevelKey, Hex("08 02")}};
  const std::string bytes = WriteArchiveContainer(entries);
  EXPECT_EQ(bytes.size(), 33u);
  EXPECT_EQ(ToHex(bytes), ToHex(LevelOnlyFile()));

  const auto read = ReadArchiveContainer(bytes);
  EXPECT_EQ(read.entries, entries);
  EXPECT_FALSE(read.error);
  EXPECT_FALSE(read.shortPayload);
}

TEST(ArchiveContainer, WriterEncodesLengthsExactly) {
  EXPECT_EQ(ToHex(WriteArchiveContainer({})), "00 00 00 00");
  // 200 needs two 7-bit groups; a payload of 300 bytes shows the little-endian length.
  const std::vector<ArchiveEntry> entries = {{std::string(200, 'k'), std::string(300, 'p')}, {"", ""}};
  const std::string bytes = WriteArchiveContainer(entries);
  ASSERT_EQ(bytes.size(), 4u + 2 + 200 + 4 + 300 + 1 + 4);
  // 200 is 0xc8: its low seven bits, 0x48, go first with the continuation bit set, giving c8, and
  // the remaining 1 follows as 01.
  EXPECT_EQ(ToHex(bytes.substr(0, 6)), "02 00 00 00 c8 01");
  // The payload length sits at 4 + 2 + 200 = 206.
  EXPECT_EQ(ToHex(bytes.substr(206, 4)), "2c 01 00 00");
  // The second entry starts at 206 + 4 + 300 = 510: one zero byte for the empty key's length, four
  // for the empty payload's.
  EXPECT_EQ(ToHex(bytes.substr(510)), "00 00 00 00 00");
  EXPECT_EQ(ReadArchiveContainer(bytes).entries, entries);
}

TEST(ArchiveContainer, EntriesComeBackInFileOrderWithRepeatsAndUnknownKeys) {
  // Payloads are opaque at this level, so bytes that decode to no message pass through, and a
  // repeated key stays as two entries; merging repeats is the job of ArchiveManager.
  const std::vector<ArchiveEntry> entries = {
      {"ArchiveNs.GlobalInfo", Hex("18 01")},
      {"Some.Future.Message", Hex("ff ff 00")},
      {kLevelKey, Hex("08 01")},
      {"ArchiveNs.GlobalInfo", ""},
  };
  const auto read = ReadArchiveContainer(WriteArchiveContainer(entries));
  EXPECT_EQ(read.entries, entries);
  EXPECT_FALSE(read.error);
}

struct ReadCase {
  const char* name;
  std::string bytes;
  std::vector<ArchiveEntry> entries;
  const char* error;  // a part of the error text, or null for none
  // Independent of error: a payload cut by the end of input is not an error by itself, but a
  // missing entry after it is.
  bool shortPayload;
  // Bytes left once the count is satisfied; 0 in every case that reports an error.
  std::size_t trailingBytes;
};

std::vector<ReadCase> ReadCases() {
  // Key letters stay outside Hex, which would read them as digits. This entry is 1 + 1 + 4 + 1 = 7
  // bytes, hence the 7 trailing bytes when the count is 0 or negative.
  const std::string a = Hex("01") + "A" + Hex("01 00 00 00 08");  // key "A", payload 08
  const std::string b = Hex("01") + "B" + Hex("00 00 00 00");     // key "B", empty payload
  // Key lengths may be padded: 81 80 80 80 00 is still 1. In 80 80 80 80 10 the fifth group sets
  // bit 28 + 4 = 32, one too many, and ff ff ff ff 0f is -1 as a signed 32-bit value.
  return {
      {"count 0", Hex("00 00 00 00") + a, {}, nullptr, false, 7},
      {"negative count", Hex("ff ff ff ff") + a, {}, nullptr, false, 7},
      {"count cut short", Hex("01 00 00"), {}, "end of input", false, 0},
      {"count 3 with 2 entries", Hex("03 00 00 00") + a + b, {{"A", Hex("08")}, {"B", ""}}, "entry 3", false, 0},
      {"key length cut short", Hex("02 00 00 00") + a + Hex("80"), {{"A", Hex("08")}}, "key length of entry 2",
       false, 0},
      {"key cut short", Hex("01 00 00 00 05") + "AB", {}, "key of entry 1", false, 0},
      {"payload length cut short", Hex("01 00 00 00 01") + "A" + Hex("01 00"), {}, "payload length of entry 1",
       false, 0},
      {"five groups hold a length", Hex("01 00 00 00 81 80 80 80 00") + "A" + Hex("00 00 00 00"), {{"A", ""}},
       nullptr, false, 0},
      {"six groups", Hex("01 00 00 00 81 80 80 80 80 00"), {}, "more than 5 groups", false, 0},
      {"more than 32 bits", Hex("01 00 00 00 80 80 80 80 10"), {}, "more than 32 bits", false, 0},
      {"negative key length", Hex("01 00 00 00 ff ff ff ff 0f"), {}, "negative key length", false, 0},
      {"negative payload length", Hex("02 00 00 00") + a + Hex("01") + "B" + Hex("ff ff ff ff"),
       {{"A", Hex("08")}}, "negative payload length", false, 0},
      {"payload past the end is taken short", Hex("01 00 00 00 01") + "A" + Hex("05 00 00 00 08 01"),
       {{"A", Hex("08 01")}}, nullptr, true, 0},
      {"short payload then a missing entry", Hex("02 00 00 00 01") + "A" + Hex("05 00 00 00 08"), {{"A", Hex("08")}},
       "entry 2", true, 0},
      {"bytes after the last entry", Hex("01 00 00 00") + a + Hex("de ad be ef"), {{"A", Hex("08")}}, nullptr,
       false, 4},
      {"invalid UTF-8 in a key", Hex("01 00 00 00 03 41 ff 42 00 00 00 00"), {{"A\xEF\xBF\xBD" "B", ""}}, nullptr,
       false, 0},
      {"empty input", "", {}, "end of input", false, 0},
  };
}

TEST(ArchiveContainer, ReaderKeepsWhatPrecedesAFault) {
  for (const ReadCase& c : ReadCases()) {
    SCOPED_TRACE(c.name);
    const auto read = ReadArchiveContainer(c.bytes);
    EXPECT_EQ(read.entries, c.entries);
    if (c.error == nullptr) {
      // The streamed text is evaluated only when the expectation fails, so the empty optional is
      // not dereferenced.
      EXPECT_FALSE(read.error) << *read.error;
    } else {
      ASSERT_TRUE(read.error);
      EXPECT_THAT(*read.error, HasSubstr(c.error));
    }
    EXPECT_EQ(read.shortPayload, c.shortPayload);
    EXPECT_EQ(read.trailingBytes, c.trailingBytes);
  }
}

TEST(ArchiveContainer, LengthsPastTheEndAllocateOnlyWhatIsThere) {
  // The largest payload length over three bytes, and the largest count over one entry.
  const std::string bytes = Hex("ff ff ff 7f 01") + "A" + Hex("ff ff ff 7f 08 01 02");
  const auto read = ReadArchiveContainer(bytes);
  ASSERT_EQ(read.entries.size(), 1u);
  EXPECT_EQ(read.entries[0].payload, Hex("08 01 02"));
  // The bound is loose because growth policy varies, yet far below the 2147483647 that both length
  // fields claim; reserving by the claimed size would break it.
  EXPECT_LT(read.entries[0].payload.capacity(), 64u);
  EXPECT_LT(read.entries.capacity(), 16u);
  EXPECT_TRUE(read.shortPayload);
  ASSERT_TRUE(read.error);
  EXPECT_THAT(*read.error, HasSubstr("entry 2"));
}

TEST(ArchiveContainer, WhatIsReadWritesBackToTheSameEntries) {
  for (const ReadCase& c : ReadCases()) {
    SCOPED_TRACE(c.name);
    const auto first = ReadArchiveContainer(c.bytes);
    // Entries must match, bytes need not: a padded key length, a wrong count or trailing bytes are
    // gone after the rewrite, so the second read has to be free of faults.
    const auto second = ReadArchiveContainer(WriteArchiveContainer(first.entries));
    EXPECT_EQ(second.entries, first.entries);
    EXPECT_FALSE(second.error);
    EXPECT_FALSE(second.shortPayload);
    EXPECT_EQ(second.trailingBytes, 0u);
  }
}

}  // namespace
