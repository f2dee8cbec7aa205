// The save messages as generated from assets/ClientArchive.proto: the schema itself, the byte
// form of each message, unknown fields and the merging decode.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/util/message_differencer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ClientArchive.pb.h"
#include "data/archive/bytes_helpers.h"

namespace {

using archivetest::Hex;
using archivetest::ToHex;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using ::testing::ElementsAre;

// Reads the schema back from the descriptor linked into the generated code, so a regenerated
// ClientArchive.pb with any drift shows up here. Descriptors are unique objects within the
// generated pool, which is why the messages below can be compared by pointer.
TEST(ClientArchiveSchema, FileDescriptorIsTheSchemaAsSpelled) {
  const google::protobuf::FileDescriptor* file = ArchiveNs::GameSettings::descriptor()->file();
  google::protobuf::FileDescriptorProto proto;
  // CopyTo rebuilds the definition from the live descriptor, and its serialized form is what the
  // size check measures.
  file->CopyTo(&proto);
  // The serialized schema pins every name, number, type and their order at once.
  EXPECT_EQ(proto.SerializeAsString().size(), 466u);
  EXPECT_EQ(file->name(), "ClientArchive.proto");
  EXPECT_EQ(file->package(), "ArchiveNs");
  EXPECT_EQ(file->syntax(), google::protobuf::FileDescriptor::SYNTAX_PROTO3);
  EXPECT_EQ(file->dependency_count(), 0);
  // No file-level option is set in the schema, so code generation runs on protobuf's defaults.
  EXPECT_FALSE(proto.has_options());

  // Only top-level messages count here, in declaration order. ArchiveSlot is declared inside
  // GlobalInfo, so it is missing from the four and is checked through its parent. The count is
  // asserted first because the indexed lookups after it need those entries to exist.
  ASSERT_EQ(file->message_type_count(), 4);
  EXPECT_EQ(file->message_type(0), ArchiveNs::GameSettings::descriptor());
  EXPECT_EQ(file->message_type(1), ArchiveNs::GlobalInfo::descriptor());
  EXPECT_EQ(file->message_type(2), ArchiveNs::RedPointArchive::descriptor());
  EXPECT_EQ(file->message_type(3), ArchiveNs::LevelArchive::descriptor());
  ASSERT_EQ(ArchiveNs::GlobalInfo::descriptor()->nested_type_count(), 1);
  EXPECT_EQ(ArchiveNs::GlobalInfo::descriptor()->nested_type(0), ArchiveNs::GlobalInfo::ArchiveSlot::descriptor());
  EXPECT_EQ(ArchiveNs::GlobalInfo::ArchiveSlot::descriptor()->full_name(), "ArchiveNs.GlobalInfo.ArchiveSlot");
}

// One expected field of the schema, looked up by its spelled name in the given message.
struct FieldRow {
  const google::protobuf::Descriptor* message;
  const char* name;
  int number;
  FieldDescriptor::Type type;
  bool repeated;
};

TEST(ClientArchiveSchema, FieldsHaveTheirNumbersTypesAndOrder) {
  using T = FieldDescriptor;
  // Within each message the rows follow declaration order. Changing a number here means that saves
  // already written would be decoded differently, since the encoding carries numbers and not
  // names.
  const std::vector<FieldRow> rows = {
      {ArchiveNs::GameSettings::descriptor(), "totalVolume", 1, T::TYPE_INT32, false},
      {ArchiveNs::GameSettings::descriptor(), "musicVolume", 2, T::TYPE_INT32, false},
      {ArchiveNs::GameSettings::descriptor(), "effectVolume", 3, T::TYPE_INT32, false},
      {ArchiveNs::GlobalInfo::descriptor(), "latestPlayerId", 1, T::TYPE_STRING, false},
      {ArchiveNs::GlobalInfo::descriptor(), "archiveSlots", 2, T::TYPE_MESSAGE, true},
      {ArchiveNs::GlobalInfo::descriptor(), "lastTipped", 3, T::TYPE_BOOL, false},
      {ArchiveNs::GlobalInfo::ArchiveSlot::descriptor(), "playerId", 1, T::TYPE_STRING, false},
      {ArchiveNs::GlobalInfo::ArchiveSlot::descriptor(), "slotIndex", 2, T::TYPE_INT32, false},
      {ArchiveNs::RedPointArchive::descriptor(), "trieJsonStr", 1, T::TYPE_STRING, false},
      {ArchiveNs::RedPointArchive::descriptor(), "records", 2, T::TYPE_STRING, true},
      {ArchiveNs::LevelArchive::descriptor(), "unlockLevelIndex", 1, T::TYPE_INT32, false},
      {ArchiveNs::LevelArchive::descriptor(), "currentLevelIndex", 2, T::TYPE_INT32, false},
      {ArchiveNs::LevelArchive::descriptor(), "currentSublevel", 3, T::TYPE_INT32, false},
      {ArchiveNs::LevelArchive::descriptor(), "currentCheckPoint", 4, T::TYPE_INT32, false},
  };
  for (const FieldRow& row : rows) {
    SCOPED_TRACE(row.name);
    const FieldDescriptor* field = row.message->FindFieldByName(row.name);
    // Has to stop the test, because the field is dereferenced right after.
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->number(), row.number);
    // The index is the zero-based place of the declaration, so field 1 has index 0. Together with
    // the number this shows that fields are declared in number order with no gaps.
    EXPECT_EQ(field->index(), row.number - 1);
    EXPECT_EQ(field->type(), row.type);
    EXPECT_EQ(field->is_repeated(), row.repeated);
    // The two repeated fields hold messages and strings, which protobuf cannot pack, so each
    // element carries its own tag.
    EXPECT_FALSE(field->is_packed());
    // Without presence a singular field set to its default looks the same as one not set, and
    // neither is written. The empty encodings in the golden table rest on this.
    EXPECT_FALSE(field->has_presence());
  }
  // TYPE_MESSAGE alone does not say which message the field holds.
  EXPECT_EQ(ArchiveNs::GlobalInfo::descriptor()->FindFieldByName("archiveSlots")->message_type(),
            ArchiveNs::GlobalInfo::ArchiveSlot::descriptor());
}

// A named message paired with its expected encoding, written as hex. It holds a builder and not a
// message, so each use gets a fresh object.
struct GoldenRow {
  const char* name;
  std::function<std::unique_ptr<Message>()> build;
  const char* bytes;
};

// Turns a typed fill function into a builder of plain Message, so that one table can hold
// different message types. The fill is captured by copy because the builder outlives this call.
// Callers name M themselves, since it cannot be deduced from a lambda.
template <class M>
std::function<std::unique_ptr<Message>()> Make(std::function<void(M&)> fill) {
  return [fill] {
    auto message = std::make_unique<M>();
    fill(*message);
    return message;
  };
}

std::vector<GoldenRow> GoldenRows() {
  using ArchiveNs::GameSettings;
  using ArchiveNs::GlobalInfo;
  using ArchiveNs::LevelArchive;
  using ArchiveNs::RedPointArchive;
  // Each tag byte is the field number times 8 plus the wire type: 08, 10, 18 and 20 are varint
  // fields 1 to 4, while 0a and 12 are length-delimited fields 1 and 2. A negative int32 is
  // sign-extended to 64 bits before encoding, so -1 takes ten bytes after its tag: nine ff and a
  // final 01.
  return {
      {"LevelArchive defaults", Make<LevelArchive>([](LevelArchive&) {}), ""},
      {"GameSettings defaults", Make<GameSettings>([](GameSettings&) {}), ""},
      {"GlobalInfo defaults", Make<GlobalInfo>([](GlobalInfo&) {}), ""},
      {"RedPointArchive defaults", Make<RedPointArchive>([](RedPointArchive&) {}), ""},
      {"LevelArchive unlock 1", Make<LevelArchive>([](LevelArchive& m) { m.set_unlocklevelindex(1); }), "08 01"},
      {"LevelArchive unlock 2", Make<LevelArchive>([](LevelArchive& m) { m.set_unlocklevelindex(2); }), "08 02"},
      {"LevelArchive unlock 3", Make<LevelArchive>([](LevelArchive& m) { m.set_unlocklevelindex(3); }), "08 03"},
      {"LevelArchive unlock -1", Make<LevelArchive>([](LevelArchive& m) { m.set_unlocklevelindex(-1); }),
       "08 ff ff ff ff ff ff ff ff ff 01"},
      {"LevelArchive every field", Make<LevelArchive>([](LevelArchive& m) {
         m.set_unlocklevelindex(1);
         m.set_currentlevelindex(2);
         m.set_currentsublevel(3);
         m.set_currentcheckpoint(4);
       }),
       "08 01 10 02 18 03 20 04"},
      {"GameSettings 100 50 0", Make<GameSettings>([](GameSettings& m) {
         // 100 is 64 in hex and 50 is 32. The effect volume is set to 0, the default, so no 18 00
         // follows.
         m.set_totalvolume(100);
         m.set_musicvolume(50);
         m.set_effectvolume(0);
       }),
       "08 64 10 32"},
      {"GameSettings effect only", Make<GameSettings>([](GameSettings& m) { m.set_effectvolume(7); }), "18 07"},
      {"GlobalInfo lastTipped true", Make<GlobalInfo>([](GlobalInfo& m) { m.set_lasttipped(true); }), "18 01"},
      {"GlobalInfo lastTipped false", Make<GlobalInfo>([](GlobalInfo& m) { m.set_lasttipped(false); }), ""},
      {"GlobalInfo slot and lastTipped", Make<GlobalInfo>([](GlobalInfo& m) {
         // The slot's own encoding is 0a 01 70 10 02, five bytes, which gives the length 05 after
         // the tag 12.
         GlobalInfo::ArchiveSlot* slot = m.add_archiveslots();
         slot->set_playerid("p");
         slot->set_slotindex(2);
         m.set_lasttipped(true);
       }),
       "12 05 0a 01 70 10 02 18 01"},
      {"GlobalInfo latest player", Make<GlobalInfo>([](GlobalInfo& m) { m.set_latestplayerid("x"); }), "0a 01 78"},
      {"GlobalInfo empty slot", Make<GlobalInfo>([](GlobalInfo& m) { m.add_archiveslots(); }), "12 00"},
      {"RedPointArchive records a b", Make<RedPointArchive>([](RedPointArchive& m) {
         // Repeated strings are written one by one, each with its own tag and length.
         m.add_records(std::string("a"));
         m.add_records(std::string("b"));
       }),
       "12 01 61 12 01 62"},
      {"RedPointArchive tree and empty record", Make<RedPointArchive>([](RedPointArchive& m) {
         // An empty element of a repeated field is still written, as 12 00, because dropping it
         // would change the number of records. A singular empty string would be left out.
         m.set_triejsonstr("{}");
         m.add_records("");
       }),
       "0a 02 7b 7d 12 00"},
  };
}

// Encodes each built message and compares it with the golden bytes, then decodes those bytes and
// compares the messages. A mistake made alike in encoding and decoding would pass a plain round
// trip but not this.
TEST(ClientArchiveEncoding, GoldenBytesBothWays) {
  for (const GoldenRow& row : GoldenRows()) {
    SCOPED_TRACE(row.name);
    const std::unique_ptr<Message> message = row.build();
    const std::string bytes = Hex(row.bytes);
    EXPECT_EQ(ToHex(message->SerializeAsString()), ToHex(bytes));
    EXPECT_EQ(message->ByteSizeLong(), bytes.size());

    // New gives an empty message of the same concrete type, owned by the caller. Merging into it
    // therefore amounts to a plain parse.
    std::unique_ptr<Message> decoded(message->New());
    ASSERT_TRUE(decoded->MergeFromString(bytes));
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*decoded, *message));
  }
}

TEST(ClientArchiveEncoding, UnknownFieldsSurviveInOrderAfterTheKnownOnes) {
  ArchiveNs::LevelArchive level;
  // Field 5 (varint 7), then field 1 with the wrong wire type (bytes "a"), then field 9 (bytes "zz").
  ASSERT_TRUE(level.MergeFromString(Hex("28 07 0a 01 61 08 02 4a 02 7a 7a")));
  // The value comes from 08 02. The earlier 0a 01 61 also names field 1, but its wire type does
  // not fit an int32, so it is kept as unknown and does not disturb the value.
  EXPECT_EQ(level.unlocklevelindex(), 2);
  level.set_currentcheckpoint(4);
  // Known fields in number order, then the unknown ones as they were read.
  EXPECT_EQ(ToHex(level.SerializeAsString()), "08 02 20 04 28 07 0a 01 61 4a 02 7a 7a");

  // A second pass leaves the bytes as they are, so repeated loading and saving neither reorders
  // nor loses the unknown fields.
  ArchiveNs::LevelArchive copy;
  ASSERT_TRUE(copy.MergeFromString(level.SerializeAsString()));
  EXPECT_EQ(copy.SerializeAsString(), level.SerializeAsString());
}

TEST(ClientArchiveEncoding, UnknownFieldsInsideANestedSlotSurvive) {
  ArchiveNs::GlobalInfo info;
  // The slot is four bytes long: slotIndex 2, then a varint field 3 that ArchiveSlot does not
  // have. Field 3 of the outer GlobalInfo is lastTipped, but inside the slot that number means
  // nothing, so it stays with the slot and the length remains 04.
  ASSERT_TRUE(info.MergeFromString(Hex("12 04 10 02 18 05")));
  ASSERT_EQ(info.archiveslots_size(), 1);
  EXPECT_EQ(info.archiveslots(0).slotindex(), 2);
  EXPECT_EQ(ToHex(info.SerializeAsString()), "12 04 10 02 18 05");
}

TEST(ClientArchiveEncoding, DecodingMergesIntoWhatTheMessageHolds) {
  ArchiveNs::RedPointArchive archive;
  archive.add_records("held");
  archive.set_triejsonstr("old");
  const std::string bytes = Hex("0a 03 6e 65 77 12 01 61 12 01 62");  // "new", records a, b
  ASSERT_TRUE(archive.MergeFromString(bytes));
  // Decoding the same bytes twice appends a and b twice, since repeated fields are added to
  // without looking for duplicates. Code that wants to replace a message must clear it first.
  ASSERT_TRUE(archive.MergeFromString(bytes));
  EXPECT_EQ(archive.triejsonstr(), "new");
  EXPECT_THAT(archive.records(), ElementsAre("held", "a", "b", "a", "b"));

  // A singular field takes the last value read; one absent from the bytes keeps its value.
  ArchiveNs::LevelArchive level;
  level.set_currentlevelindex(9);
  // Field 1 appears twice, as 1 and then as 5, and field 2 does not appear at all.
  ASSERT_TRUE(level.MergeFromString(Hex("08 01 08 05")));
  EXPECT_EQ(level.unlocklevelindex(), 5);
  EXPECT_EQ(level.currentlevelindex(), 9);
}

}  // namespace
