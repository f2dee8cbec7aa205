/*
 * Feeds damaged protobuf payloads to a merge that keeps the fields read whole before the first
 * fault and drops the rest. The return value tells whether the entire payload decoded, and the
 * message's re-encoding shows what was kept. A second test does the same on a message that already
 * holds data.
 */
#include "data/archive/payload_merge.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ClientArchive.pb.h"
#include "data/archive/bytes_helpers.h"

namespace {

using ArchiveNs::MergeWholeFieldsBeforeFault;
using archivetest::Hex;
using archivetest::ToHex;
using google::protobuf::Message;
using ::testing::ElementsAre;

struct MergeCase {
  const char* name;
  std::function<std::unique_ptr<Message>()> make;
  const char* payload;
  bool decodes;
  const char* result;  // the message's encoding after the merge
};

// A typed maker whose address fits the table's message-neutral function type.
template <class M>
std::unique_ptr<Message> Fresh() {
  return std::make_unique<M>();
}

TEST(MergeWholeFieldsBeforeFault, KeepsExactlyTheWholeFieldsBeforeTheFault) {
  using ArchiveNs::GlobalInfo;
  using ArchiveNs::LevelArchive;
  using ArchiveNs::RedPointArchive;
  // In the truncated case 08 05 is whole, while the tag 10 has no value after it, so only field 1
  // stays. A faulty slot is dropped as a unit, and the valid 18 01 behind it is not picked up
  // either. In the last case the unknown 28 07 is kept but moves behind 08 02, because known
  // fields are written first.
  const std::vector<MergeCase> cases = {
      {"valid", Fresh<GlobalInfo>, "0a 01 78 18 01", true, "0a 01 78 18 01"},
      {"empty", Fresh<LevelArchive>, "", true, ""},
      {"truncated varint", Fresh<LevelArchive>, "08 05 10", false, "08 05"},
      {"varint over ten bytes", Fresh<LevelArchive>, "10 02 08 ff ff ff ff ff ff ff ff ff ff 01", false, "10 02"},
      {"length past the end", Fresh<GlobalInfo>, "18 01 0a 05 61", false, "18 01"},
      {"field number 0", Fresh<LevelArchive>, "08 01 00 01", false, "08 01"},
      {"stray end of group", Fresh<LevelArchive>, "08 01 0c", false, "08 01"},
      {"invalid UTF-8 in a string", Fresh<GlobalInfo>, "18 01 0a 02 c3 28", false, "18 01"},
      {"invalid UTF-8 in a later slot", Fresh<GlobalInfo>, "12 05 0a 01 70 10 02 12 03 0a 01 ff 18 01", false,
       "12 05 0a 01 70 10 02"},
      {"invalid UTF-8 in a record", Fresh<RedPointArchive>, "12 01 61 12 01 ff 12 01 62", false, "12 01 61"},
      {"unknown field before the fault", Fresh<LevelArchive>, "28 07 08 02 10", false, "08 02 28 07"},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<Message> message = c.make();
    EXPECT_EQ(MergeWholeFieldsBeforeFault(*message, Hex(c.payload)), c.decodes);
    EXPECT_EQ(ToHex(message->SerializeAsString()), ToHex(Hex(c.result)));
  }
}

TEST(MergeWholeFieldsBeforeFault, MergesIntoWhatTheMessageAlreadyHolds) {
  ArchiveNs::RedPointArchive archive;
  archive.add_records("held");
  archive.set_triejsonstr("old");
  // The record a comes before the fault and is appended. The bad string must not overwrite the
  // held "old".
  EXPECT_FALSE(MergeWholeFieldsBeforeFault(archive, Hex("12 01 61 0a 01 ff")));
  EXPECT_THAT(archive.records(), ElementsAre("held", "a"));
  EXPECT_EQ(archive.triejsonstr(), "old");

  EXPECT_TRUE(MergeWholeFieldsBeforeFault(archive, Hex("12 01 62 0a 01 6e")));
  EXPECT_THAT(archive.records(), ElementsAre("held", "a", "b"));
  EXPECT_EQ(archive.triejsonstr(), "n");
}

}  // namespace
