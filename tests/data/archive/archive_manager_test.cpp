/*
 * Drives ArchiveManager through its whole cycle against a real data folder or a scripted store.
 * LoadManager prepares the store, LoadUserArchive reads it, LoadData decodes one stored entry into
 * a message, and SaveData takes hold of a message and rewrites the complete archive. The manager
 * is used through static calls, so its state outlasts a single call until the reset hooks run, and
 * a save before LoadUserArchive is refused. Many tests compare raw bytes, because entry order,
 * unknown keys and untouched payloads must survive each rewrite. Others check that a damaged
 * original is put aside before it is overwritten.
 */
#include "data/archive/archive_manager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ClientArchive.pb.h"
#include "data/archive/archive_container.h"
#include "data/archive/bytes_helpers.h"
#include "data/archive/empty_archive_operator.h"
#include "engine/core/files.h"
#include "engine/core/reset_hooks.h"
#include "support/headless_fixture.h"

namespace {

namespace fs = std::filesystem;
using ArchiveNs::ArchiveEntry;
using ArchiveNs::ArchiveManager;
using archivetest::Hex;
using archivetest::ToHex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::string kLevel = "ArchiveNs.LevelArchive";
const std::string kGlobal = "ArchiveNs.GlobalInfo";
const std::string kSettings = "ArchiveNs.GameSettings";
const std::string kRedPoint = "ArchiveNs.RedPointArchive";
// Start of the message logged when a load fails; the cause follows it directly, as the unreadable
// store test checks.
const std::string kLoadError = "加载存档数据错误！！！";

// Encodes as field 1, a varint: Level(2) becomes the payload 08 02.
std::shared_ptr<ArchiveNs::LevelArchive> Level(int unlock) {
  auto level = std::make_shared<ArchiveNs::LevelArchive>();
  level->set_unlocklevelindex(unlock);
  return level;
}

// Encodes as 18 01: tag 0x18 is field 3 as a varint, and 1 is true.
std::shared_ptr<ArchiveNs::GlobalInfo> Tipped() {
  auto info = std::make_shared<ArchiveNs::GlobalInfo>();
  info->set_lasttipped(true);
  return info;
}

class ArchiveManagerTest : public testsupport::HeadlessTest {
 protected:
  // The write fault is set through a static call and would carry over into later tests. Clearing
  // it here also covers a test that an ASSERT ended early.
  void TearDown() override {
    eng::Files::SetWriteFaultForTests(std::nullopt);
    HeadlessTest::TearDown();
  }

  fs::path SaveFile() const { return dataFolder() / "UserSave"; }
  fs::path BackupFile() const { return dataFolder() / "UserSave.bak"; }

  // Puts bytes on disk without going through the manager, replacing earlier content. Binary mode
  // keeps 0a bytes unchanged on every platform, and the stream is closed on return, so a load may
  // follow at once.
  void WriteSave(const std::string& bytes) const {
    std::ofstream out(SaveFile(), std::ios::binary);
    out << bytes;
  }
  void WriteSave(const std::vector<ArchiveEntry>& entries) const { WriteSave(ArchiveNs::WriteArchiveContainer(entries)); }
  static std::string Read(const fs::path& file) { return eng::Files::ReadAllBytes(file); }
  std::vector<ArchiveEntry> SavedEntries() const {
    const auto read = ArchiveNs::ReadArchiveContainer(Read(SaveFile()));
    // ASSERT can't be used in a function that returns a value, so a bad file is reported here and
    // the test goes on with the entries that could be read.
    EXPECT_FALSE(read.error);
    return read.entries;
  }
  std::vector<std::string> SavedKeys() const {
    std::vector<std::string> keys;
    for (const ArchiveEntry& entry : SavedEntries()) keys.push_back(entry.key);
    return keys;
  }
  // Lists the entire folder so that a leftover temporary or backup file shows up. Sorting is
  // needed because directory iteration has no fixed order.
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dataFolder())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // What the game's start-up does: run LoadManager as a sequence would, then read the file.
  static void RunLoadManager() {
    // LoadManager yields one nested routine, which has to be stepped by hand here. It finishes on
    // its first step, and the outer routine ends on its second.
    const eng::RoutinePtr load = ArchiveManager::LoadManager();
    ASSERT_TRUE(load->MoveNext());
    const eng::RoutinePtr prepare = load->Current().AsRoutine();
    ASSERT_NE(prepare, nullptr);
    EXPECT_FALSE(prepare->MoveNext());
    EXPECT_FALSE(load->MoveNext());
  }
  // A fatal failure in RunLoadManager leaves only that helper, so callers wrap Start in
  // ASSERT_NO_FATAL_FAILURE to stop the test itself.
  static void Start() {
    RunLoadManager();
    ArchiveManager::LoadUserArchive();
  }
};

TEST_F(ArchiveManagerTest, FreshInstallWritesTheWonLevelAsTheOnlyEntry) {
  ASSERT_NO_FATAL_FAILURE(Start());
  auto level = std::make_shared<ArchiveNs::LevelArchive>();
  // A key that isn't stored counts as success and leaves the message at its defaults.
  EXPECT_TRUE(ArchiveManager::LoadData(level));
  EXPECT_EQ(level->unlocklevelindex(), 0);
  level->set_unlocklevelindex(1);
  EXPECT_TRUE(ArchiveManager::SaveData(level));

  EXPECT_EQ(ToHex(Read(SaveFile())), ToHex(Hex("01 00 00 00 16") + kLevel + Hex("02 00 00 00 08 01")));
  // Neither a temporary file nor a backup may remain, since there was no original to keep.
  EXPECT_THAT(FolderNames(), ElementsAre("UserSave"));
  EXPECT_THAT(Errors(), ElementsAre());
}

TEST_F(ArchiveManagerTest, KeysKeepThePlaceOfTheirFirstSave) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_TRUE(ArchiveManager::SaveData(Level(1)));
  ASSERT_TRUE(ArchiveManager::SaveData(Tipped()));
  EXPECT_THAT(SavedKeys(), ElementsAre(kLevel, kGlobal));
  ASSERT_TRUE(ArchiveManager::SaveData(Level(2)));
  // The second save of the level replaces the payload in place; it does not move the key behind
  // the global entry.
  EXPECT_THAT(SavedEntries(), ElementsAre(ArchiveEntry{kLevel, Hex("08 02")}, ArchiveEntry{kGlobal, Hex("18 01")}));
}

TEST_F(ArchiveManagerTest, FileOrderAndUnknownKeysSurviveEverySave) {
  const ArchiveEntry mod{"Mod.Unknown", Hex("ff 00 ff")};
  // The middle entry belongs to no known message. It can only survive if the manager carries its
  // raw bytes from load to save.
  WriteSave({{kGlobal, Hex("18 01")}, mod, {kLevel, Hex("08 03")}});
  ASSERT_NO_FATAL_FAILURE(Start());

  ASSERT_TRUE(ArchiveManager::SaveData(Level(4)));
  auto settings = std::make_shared<ArchiveNs::GameSettings>();
  settings->set_musicvolume(20);
  ASSERT_TRUE(ArchiveManager::SaveData(settings));
  ASSERT_TRUE(ArchiveManager::SaveData(Level(5)));
  // The level goes from 3 to 5 in its old place, while settings, new to the file, is appended: 10
  // is field 2 and 14 is 20 in hex.
  EXPECT_THAT(SavedEntries(), ElementsAre(ArchiveEntry{kGlobal, Hex("18 01")}, mod, ArchiveEntry{kLevel, Hex("08 05")},
                                          ArchiveEntry{kSettings, Hex("10 14")}));
}

TEST_F(ArchiveManagerTest, RepeatedKeyInTheFileKeepsItsLastPayloadInItsFirstPlace) {
  WriteSave({{kLevel, Hex("08 01")}, {kGlobal, Hex("18 01")}, {kLevel, Hex("08 07")}});
  ASSERT_NO_FATAL_FAILURE(Start());
  auto level = std::make_shared<ArchiveNs::LevelArchive>();
  ASSERT_TRUE(ArchiveManager::LoadData(level));
  // The later 08 07 wins over 08 01. The next save then writes the level once, at index 0, so the
  // file shrinks from three entries to two.
  EXPECT_EQ(level->unlocklevelindex(), 7);
  ASSERT_TRUE(ArchiveManager::SaveData(Tipped()));
  EXPECT_THAT(SavedEntries(), ElementsAre(ArchiveEntry{kLevel, Hex("08 07")}, ArchiveEntry{kGlobal, Hex("18 01")}));
}

TEST_F(ArchiveManagerTest, LoadedButNeverSavedMessageKeepsItsBytesFromTheFile) {
  // Not the canonical encoding: re-encoding it would give 18 01.
  const std::string stored = Hex("18 00 18 01");
  WriteSave({{kGlobal, stored}});
  ASSERT_NO_FATAL_FAILURE(Start());
  auto info = std::make_shared<ArchiveNs::GlobalInfo>();
  ASSERT_TRUE(ArchiveManager::LoadData(info));
  EXPECT_TRUE(info->lasttipped());
  // LoadData does not make the manager hold the object; only SaveData does. This change therefore
  // has to stay out of the file when the level is saved.
  info->set_latestplayerid("changed but not saved");
  ASSERT_TRUE(ArchiveManager::SaveData(Level(1)));
  EXPECT_THAT(SavedEntries(), ElementsAre(ArchiveEntry{kGlobal, stored}, ArchiveEntry{kLevel, Hex("08 01")}));
}

TEST_F(ArchiveManagerTest, HeldObjectsAreTheCallersOwnAndOutliveTheirCaller) {
  ASSERT_NO_FATAL_FAILURE(Start());
  auto first = Level(1);
  ASSERT_TRUE(ArchiveManager::SaveData(first));
  // A change after the save reaches the file with the next save of any message.
  first->set_unlocklevelindex(5);
  ASSERT_TRUE(ArchiveManager::SaveData(Tipped()));
  // The manager keeps the shared object itself, not its bytes, and encodes it again on each write,
  // so the 5 set after the save appears here.
  EXPECT_EQ(SavedEntries().at(0), (ArchiveEntry{kLevel, Hex("08 05")}));

  // A newer object for the key replaces the held one; the old one no longer counts.
  auto second = Level(2);
  ASSERT_TRUE(ArchiveManager::SaveData(second));
  first->set_unlocklevelindex(9);
  // Dropping the caller's pointers must not matter: the manager's own reference keeps the second
  // object alive for the write below.
  second.reset();
  first.reset();
  ASSERT_TRUE(ArchiveManager::SaveUserArchive());
  EXPECT_EQ(SavedEntries().at(0), (ArchiveEntry{kLevel, Hex("08 02")}));
}

TEST_F(ArchiveManagerTest, LoadDataAppendsStoredRepeatedElements) {
  WriteSave({{kRedPoint, Hex("12 01 61")}});
  ASSERT_NO_FATAL_FAILURE(Start());
  auto archive = std::make_shared<ArchiveNs::RedPointArchive>();
  archive->add_records("x");
  ASSERT_TRUE(ArchiveManager::LoadData(archive));
  ASSERT_TRUE(ArchiveManager::LoadData(archive));
  // Decoding merges into the message instead of clearing it first. The stored 12 01 61 is one
  // record, "a", so two loads append it twice after "x". Callers who want only the stored state
  // must pass a fresh message.
  EXPECT_THAT(archive->records(), ElementsAre("x", "a", "a"));
}

TEST_F(ArchiveManagerTest, ShorterArchiveLeavesAFileOfExactlyItsLength) {
  auto big = std::make_shared<ArchiveNs::RedPointArchive>();
  big->set_triejsonstr(std::string(4000, 'k'));
  WriteSave({{kRedPoint, big->SerializeAsString()}, {kLevel, Hex("08 01")}});
  ASSERT_NO_FATAL_FAILURE(Start());

  auto small = std::make_shared<ArchiveNs::RedPointArchive>();
  small->add_records("r");
  ASSERT_TRUE(ArchiveManager::SaveData(small));
  // The new red point object replaces the stored payload whole, so the 4000-character string is
  // gone. Comparing all bytes catches any tail left over from the longer file.
  const std::string expected = ArchiveNs::WriteArchiveContainer(std::vector<ArchiveEntry>{
      {kRedPoint, Hex("12 01 72")}, {kLevel, Hex("08 01")}});
  EXPECT_EQ(ToHex(Read(SaveFile())), ToHex(expected));
}

TEST_F(ArchiveManagerTest, DamagedFileKeepsEntriesBeforeTheFaultAndTheOriginalAside) {
  // Two whole entries under a count patched to 3: reading fails at entry 3, after both real
  // entries have been taken.
  const std::string original = ArchiveNs::WriteArchiveContainer(std::vector<ArchiveEntry>{
                                   {kLevel, Hex("08 02")}, {kGlobal, Hex("18 01")}})
                                   .replace(0, 1, "\x03");  // the count says 3
  WriteSave(original);
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_THAT(Errors()[0], HasSubstr(kLoadError));
  EXPECT_THAT(Errors()[0], HasSubstr("entry 3"));
  EXPECT_FALSE(fs::exists(BackupFile())) << "kept only when the file is first rewritten";

  auto info = std::make_shared<ArchiveNs::GlobalInfo>();
  ASSERT_TRUE(ArchiveManager::LoadData(info));
  EXPECT_TRUE(info->lasttipped());
  auto settings = std::make_shared<ArchiveNs::GameSettings>();
  settings->set_totalvolume(10);
  ASSERT_TRUE(ArchiveManager::SaveData(settings));
  EXPECT_THAT(SavedKeys(), ElementsAre(kLevel, kGlobal, kSettings));
  // The backup holds the file as it was before the rewrite, wrong count included.
  EXPECT_EQ(Read(BackupFile()), original);

  // Kept once: later saves leave the backup alone.
  fs::remove(BackupFile());
  // With the backup deleted, a second attempt to keep the original would show. It must not happen,
  // because the file now holds the manager's own output and no longer the original.
  ASSERT_TRUE(ArchiveManager::SaveData(Level(3)));
  EXPECT_FALSE(fs::exists(BackupFile()));
}

struct DamageCase {
  const char* name;
  std::string file;
  // Whether loading reports an error. Data that was skipped or cut without an error is not logged
  // but still makes kept true.
  bool logged;
  // Whether the first save must leave a byte-for-byte copy of the file in UserSave.bak.
  bool kept;
};

TEST_F(ArchiveManagerTest, OriginalIsKeptWheneverTheLoadCouldNotUseAllOfIt) {
  const std::string level = ArchiveNs::WriteArchiveContainer(std::vector<ArchiveEntry>{{kLevel, Hex("08 02")}});
  // The healthy file has 33 bytes, so size() - 6 = 27 is the low byte of the payload length, after
  // 4 + 1 + 22. Setting it to 9 claims more than the 2 bytes present. A count of 0 or below leaves
  // the 29 bytes after it unused, which is why those files are kept too.
  const std::vector<DamageCase> cases = {
      {"healthy", level, false, false},
      {"bytes after the last entry", level + "tail", false, true},
      {"count 3 with one entry", std::string(level).replace(0, 1, "\x03"), true, true},
      {"payload length past the end", std::string(level).replace(level.size() - 6, 1, "\x09"), false, true},
      {"count 0", Hex("00 00 00 00") + level.substr(4), false, true},
      {"negative count", Hex("f0 ff ff ff") + level.substr(4), false, true},
      {"too short for a count", Hex("01 00"), true, true},
      {"negative key length", Hex("01 00 00 00 ff ff ff ff 0f"), true, true},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a manager that remembers nothing of the one before; otherwise held messages
    // and an already kept original would distort the result.
    eng::RunResetHooks();
    ClearLogs();
    // A backup from the previous case would make the exists check below pass for the wrong reason.
    fs::remove(BackupFile());
    WriteSave(c.file);
    ASSERT_NO_FATAL_FAILURE(Start());
    if (c.logged) {
      ASSERT_EQ(Errors().size(), 1u);
      EXPECT_THAT(Errors()[0], HasSubstr(kLoadError));
    } else {
      EXPECT_THAT(Errors(), ElementsAre());
    }
    ASSERT_TRUE(ArchiveManager::SaveData(Tipped()));
    EXPECT_EQ(fs::exists(BackupFile()), c.kept);
    if (c.kept) {
      EXPECT_EQ(Read(BackupFile()), c.file);
    }
    // None of the files has a global entry, so the new one is appended last, whatever was
    // recovered before it.
    EXPECT_EQ(SavedEntries().back(), (ArchiveEntry{kGlobal, Hex("18 01")}));
  }
}

TEST_F(ArchiveManagerTest, ShortPayloadIsTakenAsItIs) {
  // The payload length says 9 but only 08 02 10 remain: the whole field 1 decodes, field 2 is cut.
  WriteSave(Hex("01 00 00 00 16") + kLevel + Hex("09 00 00 00 08 02 10"));
  ASSERT_NO_FATAL_FAILURE(Start());
  auto level = std::make_shared<ArchiveNs::LevelArchive>();
  // False because the tag 10 has no value after it, yet field 1 was already decoded and stays in
  // the message. A caller can't take false to mean that nothing was changed.
  EXPECT_FALSE(ArchiveManager::LoadData(level));
  EXPECT_EQ(level->unlocklevelindex(), 2);
}

TEST_F(ArchiveManagerTest, UndecodablePayloadReportsFailureAndKeepsTheFieldsBeforeIt) {
  // In the global payload, 0a 02 announces a two-byte string, but c3 28 is not valid UTF-8, since
  // c3 needs a continuation byte. The level payload ends in a tag without a value, and the
  // settings payload is sound.
  WriteSave({{kGlobal, Hex("18 01 0a 02 c3 28")}, {kLevel, Hex("08 04 10")}, {kSettings, Hex("08 05")}});
  ASSERT_NO_FATAL_FAILURE(Start());

  auto info = std::make_shared<ArchiveNs::GlobalInfo>();
  EXPECT_FALSE(ArchiveManager::LoadData(info));
  EXPECT_TRUE(info->lasttipped());
  EXPECT_EQ(info->latestplayerid(), "");
  auto level = std::make_shared<ArchiveNs::LevelArchive>();
  EXPECT_FALSE(ArchiveManager::LoadData(level));
  EXPECT_EQ(level->unlocklevelindex(), 4);
  auto settings = std::make_shared<ArchiveNs::GameSettings>();
  // A payload that fails to decode affects its own key alone; the entry after it still loads.
  EXPECT_TRUE(ArchiveManager::LoadData(settings));
  EXPECT_EQ(settings->totalvolume(), 5);

  // One error for each failed decode, in call order and naming the key.
  ASSERT_EQ(Errors().size(), 2u);
  EXPECT_THAT(Errors()[0], HasSubstr(kGlobal));
  EXPECT_THAT(Errors()[1], HasSubstr(kLevel));
}

// Records the hooks, and changes the message in OnSerialize to show it runs before the encoding.
class RecordingLevel final : public ArchiveNs::IUserArchiveData {
 public:
  explicit RecordingLevel(std::vector<std::string>& calls) : calls_(calls) {}
  google::protobuf::Message& Message() override { return level; }
  void BeforeSerialize() override { calls_.push_back("BeforeSerialize"); }
  void OnSerialize() override {
    calls_.push_back("OnSerialize");
    level.set_currentlevelindex(7);
  }
  void OnDeserialize() override { calls_.push_back("OnDeserialize"); }

  ArchiveNs::LevelArchive level;

 private:
  // A reference, so the vector must outlive this object, including the time the manager holds it
  // after a save.
  std::vector<std::string>& calls_;
};

TEST_F(ArchiveManagerTest, HooksRunAroundEncodingAndAfterASoundDecode) {
  WriteSave({{kLevel, Hex("08 01")}});
  ASSERT_NO_FATAL_FAILURE(Start());
  std::vector<std::string> calls;
  auto data = std::make_shared<RecordingLevel>(calls);
  // Loading takes the object by reference because nothing is held afterwards; saving takes the
  // shared pointer because the manager keeps it.
  ASSERT_TRUE(ArchiveManager::LoadData(*data));
  ASSERT_TRUE(ArchiveManager::SaveData(data));
  EXPECT_THAT(calls, ElementsAre("OnDeserialize", "BeforeSerialize", "OnSerialize"));
  // 08 01 is the value loaded from the file, and 10 07 is the field set in OnSerialize, which
  // proves that the hook runs before the encoding.
  EXPECT_EQ(SavedEntries().at(0), (ArchiveEntry{kLevel, Hex("08 01 10 07")}));

  ClearLogs();
  // Drops what was read and held, so that the damaged file is loaded from a fresh start.
  eng::RunResetHooks();
  WriteSave({{kLevel, Hex("08 01 10")}});
  ASSERT_NO_FATAL_FAILURE(Start());
  calls.clear();
  RecordingLevel damaged(calls);
  EXPECT_FALSE(ArchiveManager::LoadData(damaged));
  // OnDeserialize is skipped after a failed decode, so an implementation never derives state from
  // a half-filled message.
  EXPECT_THAT(calls, ElementsAre());
}

TEST_F(ArchiveManagerTest, FailedWriteKeepsTheOldFileAndTheNextSaveRetries) {
  const std::string before = ArchiveNs::WriteArchiveContainer(std::vector<ArchiveEntry>{{kLevel, Hex("08 01")}});
  WriteSave(before);
  ASSERT_NO_FATAL_FAILURE(Start());

  eng::Files::SetWriteFaultForTests(10);
  EXPECT_FALSE(ArchiveManager::SaveData(Level(2)));
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_THAT(Errors()[0], HasSubstr("UserSave"));
  // The failed write must leave the old bytes in place, and the folder listing below shows that no
  // partial file stays behind.
  EXPECT_EQ(Read(SaveFile()), before);
  EXPECT_THAT(FolderNames(), ElementsAre("UserSave"));

  eng::Files::SetWriteFaultForTests(std::nullopt);
  ASSERT_TRUE(ArchiveManager::SaveData(Tipped()));
  // The level stayed held although its save returned false, so saving another message writes it as
  // well: 08 02, not the 08 01 on disk.
  EXPECT_THAT(SavedEntries(), ElementsAre(ArchiveEntry{kLevel, Hex("08 02")}, ArchiveEntry{kGlobal, Hex("18 01")}));
}

TEST_F(ArchiveManagerTest, SaveBeforeTheArchiveIsReadWritesNothing) {
  // No store has been set up yet, so the save is refused, and the error names the step that has to
  // come first.
  EXPECT_FALSE(ArchiveManager::SaveData(Level(1)));
  EXPECT_FALSE(fs::exists(SaveFile()));
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_THAT(Errors()[0], HasSubstr("LoadManager"));

  const std::string before = ArchiveNs::WriteArchiveContainer(std::vector<ArchiveEntry>{{kGlobal, Hex("18 01")}});
  WriteSave(before);
  ASSERT_NO_FATAL_FAILURE(RunLoadManager());
  ClearLogs();
  // The store is ready but its content hasn't been read. Writing now would drop the global entry
  // on disk, so both ways of saving are refused and each logs an error.
  EXPECT_FALSE(ArchiveManager::SaveData(Level(1)));
  EXPECT_FALSE(ArchiveManager::SaveUserArchive());
  EXPECT_EQ(Errors().size(), 2u);
  EXPECT_EQ(Read(SaveFile()), before);

  ArchiveManager::LoadUserArchive();
  ASSERT_TRUE(ArchiveManager::SaveData(Level(1)));
  // Once the file has been read, the stored entry is kept and the level is added after it.
  EXPECT_THAT(SavedKeys(), ElementsAre(kGlobal, kLevel));
}

TEST_F(ArchiveManagerTest, SaveUserArchiveWithNothingHeldWritesNothing) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // Having nothing to write is a success, and it does not create an empty archive file.
  EXPECT_TRUE(ArchiveManager::SaveUserArchive());
  EXPECT_FALSE(fs::exists(SaveFile()));
}

// A store whose reads and writes are scripted, recording the order of what the archive asks.
class ScriptedStore final : public ArchiveNs::ArchiveOperator {
 public:
  // By default there is nothing to read. Tests replace this to return bytes or to throw.
  std::function<std::optional<std::string>()> load = [] { return std::nullopt; };
  bool keepSucceeds = true;
  std::vector<std::string> calls;

  eng::RoutinePtr LoadProcess() override { return NothingToPrepare(); }
  std::optional<std::string> LoadData() override { return load(); }
  // Drops the bytes and records only whether a callback was passed; the tests using this store
  // look at the order of calls.
  bool SaveData(std::string_view, const std::function<void()>& onComplete) override {
    calls.push_back(onComplete ? "save with callback" : "save");
    return true;
  }
  // Receives the bytes that were loaded, or nothing when reading threw and they are unknown. The
  // two cases are recorded differently so that tests can tell them apart.
  bool KeepOriginal(std::optional<std::string_view> bytesRead) override {
    calls.push_back(bytesRead ? "keep " + ToHex(*bytesRead) : "keep unread");
    return keepSucceeds;
  }
};

TEST_F(ArchiveManagerTest, UnreadableStoreStartsEmptyAndIsKeptBeforeTheFirstWrite) {
  auto store = std::make_shared<ScriptedStore>();
  store->load = []() -> std::optional<std::string> { throw std::runtime_error("Cannot read 'UserSave': I/O error"); };
  // Installing a store directly takes the place of running LoadManager; LoadUserArchive is still
  // needed before a save.
  ArchiveManager::InstallOperator(store);
  ArchiveManager::LoadUserArchive();
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_THAT(Errors()[0], HasSubstr(kLoadError + "Cannot read 'UserSave': I/O error"));

  auto level = std::make_shared<ArchiveNs::LevelArchive>();
  EXPECT_TRUE(ArchiveManager::LoadData(level));
  EXPECT_EQ(level->unlocklevelindex(), 0);
  ASSERT_TRUE(ArchiveManager::SaveData(Level(1)));
  ASSERT_TRUE(ArchiveManager::SaveData(Level(2)));
  // The original is kept once, before the first write, and without bytes because the load threw.
  EXPECT_THAT(store->calls, ElementsAre("keep unread", "save", "save"));
}

TEST_F(ArchiveManagerTest, SaveIsRefusedWhileTheOriginalCannotBeKept) {
  auto store = std::make_shared<ScriptedStore>();
  // Two bytes are too few for the count, so the load fails and the original has to be kept before
  // any write.
  store->load = [] { return Hex("01 00"); };
  store->keepSucceeds = false;
  ArchiveManager::InstallOperator(store);
  ArchiveManager::LoadUserArchive();
  ClearLogs();
  EXPECT_FALSE(ArchiveManager::SaveData(Level(1)));
  EXPECT_EQ(Errors().size(), 1u);
  store->keepSucceeds = true;
  EXPECT_TRUE(ArchiveManager::SaveData(Tipped()));
  // Keeping is tried again on each save until it succeeds. No "save" comes between the two
  // attempts, so the refused save never reached the store.
  EXPECT_THAT(store->calls, ElementsAre("keep 01 00", "keep 01 00", "save"));
}

TEST_F(ArchiveManagerTest, UnreadableFileIsMovedAsideByTheFileStore) {
  // Reading the process's memory at offset 0 fails with an I/O error: a file that exists but cannot be read.
  if (!fs::exists("/proc/self/mem")) GTEST_SKIP() << "needs /proc/self/mem";
  fs::create_symlink("/proc/self/mem", SaveFile());
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_THAT(Errors()[0], HasSubstr(kLoadError));

  ASSERT_TRUE(ArchiveManager::SaveData(Level(1)));
  // The backup is the link itself: content that can't be read can't be copied, so the file is
  // moved instead.
  EXPECT_EQ(fs::read_symlink(BackupFile()), "/proc/self/mem");
  // After the move the save creates a new file in the freed place, rather than writing through the
  // link.
  EXPECT_THAT(SavedEntries(), ElementsAre(ArchiveEntry{kLevel, Hex("08 01")}));
}

TEST_F(ArchiveManagerTest, BackupThatCannotBeWrittenBlocksTheSaveUntilItCan) {
  // A count of 5 with no entries behind it: a load error, so a backup is due before the first
  // write.
  const std::string original = Hex("05 00 00 00");
  WriteSave(original);
  ASSERT_NO_FATAL_FAILURE(Start());
  // A non-empty folder in the backup's place cannot be replaced.
  fs::create_directories(BackupFile() / "blocker");
  // Removes the error from the load, so the two errors counted below belong to the refused save.
  ClearLogs();
  EXPECT_FALSE(ArchiveManager::SaveData(Level(1)));
  EXPECT_EQ(Read(SaveFile()), original);
  EXPECT_EQ(Errors().size(), 2u);

  // With the folder gone the backup can be written, and the next save goes through without a new
  // load.
  fs::remove_all(BackupFile());
  ASSERT_TRUE(ArchiveManager::SaveData(Level(2)));
  EXPECT_EQ(Read(BackupFile()), original);
  // Level(2) replaced the object held from the refused save, so one level entry is written.
  EXPECT_THAT(SavedEntries(), ElementsAre(ArchiveEntry{kLevel, Hex("08 02")}));
}

TEST_F(ArchiveManagerTest, ResetForgetsTheStoreAndEverythingHeld) {
  WriteSave({{kLevel, Hex("08 03")}});
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_TRUE(ArchiveManager::SaveData(Tipped()));
  eng::RunResetHooks();
  ClearLogs();

  auto level = std::make_shared<ArchiveNs::LevelArchive>();
  // The file still stores 3, but after the reset the manager no longer knows its content: the load
  // succeeds as for a missing key and leaves 0.
  EXPECT_TRUE(ArchiveManager::LoadData(level));
  EXPECT_EQ(level->unlocklevelindex(), 0);
  // The reset also forgets that the archive was read, so saving is refused until the loading steps
  // have run again.
  EXPECT_FALSE(ArchiveManager::SaveData(Level(1)));
}

TEST_F(ArchiveManagerTest, EmptyStoreLoadsNothingAndAcceptsEverySave) {
  ArchiveManager::InstallOperator(std::make_shared<ArchiveNs::EmptyArchiveOperator>());
  ArchiveManager::LoadUserArchive();
  // True means that the store accepted the archive, not that it is on disk: this store writes no
  // file.
  EXPECT_TRUE(ArchiveManager::SaveData(Level(1)));
  EXPECT_FALSE(fs::exists(SaveFile()));
  EXPECT_THAT(Errors(), ElementsAre());
}

TEST(ArchiveManagerNames, FileNames) {
  EXPECT_EQ(ArchiveManager::UserSave(), "UserSave");
  EXPECT_EQ(ArchiveManager::GlobalSave, "GlobalSave");
}

}  // namespace
