// Saves cut short by a full disk, a read-only folder or the process stopping part-way: the next start always
// reads a whole save, the old one, and the game's later saves go on from what it holds in memory.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ClientArchive.pb.h"
#include "data/archive/archive_manager.h"
#include "data/archive/start_archive.h"
#include "engine/core/files.h"
#include "support/headless_fixture.h"

namespace {

namespace fs = std::filesystem;
using ArchiveNs::ArchiveManager;
using eng::Files;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::shared_ptr<ArchiveNs::LevelArchive> Level(int unlock) {
  auto level = std::make_shared<ArchiveNs::LevelArchive>();
  level->set_unlocklevelindex(unlock);
  return level;
}

std::shared_ptr<ArchiveNs::GameSettings> Volumes(int total) {
  auto settings = std::make_shared<ArchiveNs::GameSettings>();
  settings->set_totalvolume(total);
  settings->set_musicvolume(7);
  return settings;
}

class InterruptedSaveTest : public testsupport::HeadlessTest {
 protected:
  void TearDown() override {
    Files::SetWriteFaultForTests(std::nullopt);
    HeadlessTest::TearDown();
  }

  fs::path SaveFile() const { return dataFolder() / "UserSave"; }

  // What the game does first at every start: install the file store, prepare it and read the file.
  static void Start() { archivetest::StartArchive(); }
  void StartAgain() {
    Restart();
    Start();
  }

  static int StoredUnlock() {
    auto level = std::make_shared<ArchiveNs::LevelArchive>();
    EXPECT_TRUE(ArchiveManager::LoadData(level));
    return level->unlocklevelindex();
  }
  static int StoredTotalVolume() {
    auto settings = std::make_shared<ArchiveNs::GameSettings>();
    EXPECT_TRUE(ArchiveManager::LoadData(settings));
    return settings->totalvolume();
  }

  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dataFolder())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The save of a player with level 0 won and the volume set, and the one that winning level 1 then writes.
  struct Saves {
    std::string old;
    std::string next;
  };
  Saves RealSaves() {
    Start();
    EXPECT_TRUE(ArchiveManager::SaveData(Volumes(60)));
    EXPECT_TRUE(ArchiveManager::SaveData(Level(1)));
    Saves saves{Files::ReadAllBytes(SaveFile()), {}};
    EXPECT_TRUE(ArchiveManager::SaveData(Level(2)));
    saves.next = Files::ReadAllBytes(SaveFile());
    return saves;
  }
};

struct InterruptionCase {
  const char* name;
  Files::WriteFault fault;
};

// Names the case in gtest's output instead of dumping its bytes.
void PrintTo(const InterruptionCase& c, std::ostream* out) { *out << c.name; }

class SaveInterruptedAtEveryByte : public InterruptedSaveTest,
                                   public ::testing::WithParamInterface<InterruptionCase> {};

TEST_P(SaveInterruptedAtEveryByte, NextStartReadsTheOldSaveWholeAndTheRetryWritesTheNewOne) {
  const Saves saves = RealSaves();
  ASSERT_NE(saves.next, saves.old);
  // One step past the whole length: a process stopping between the last byte and the rename.
  for (std::size_t cut = 0; cut <= saves.next.size(); ++cut) {
    SCOPED_TRACE("cut after " + std::to_string(cut) + " of " + std::to_string(saves.next.size()) + " bytes");
    Files::ReplaceAllBytes(SaveFile(), saves.old);
    StartAgain();
    ClearLogs();

    Files::SetWriteFaultForTests(cut, GetParam().fault);
    const bool saved = ArchiveManager::SaveData(Level(2));
    Files::SetWriteFaultForTests(std::nullopt);
    if (saved) {
      // Only a full disk with room for the whole save lets it through.
      ASSERT_EQ(GetParam().fault, Files::WriteFault::DiskFull);
      ASSERT_EQ(cut, saves.next.size());
      EXPECT_EQ(Files::ReadAllBytes(SaveFile()), saves.next);
      continue;
    }
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors()[0], HasSubstr(SaveFile().string()));
    EXPECT_EQ(Files::ReadAllBytes(SaveFile()), saves.old);

    StartAgain();
    ClearLogs();
    EXPECT_EQ(StoredUnlock(), 1);
    EXPECT_EQ(StoredTotalVolume(), 60);
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
    EXPECT_THAT(FolderNames(), ElementsAre("UserSave")) << "the unfinished replacement is cleared away";

    ASSERT_TRUE(ArchiveManager::SaveData(Level(2)));
    EXPECT_EQ(Files::ReadAllBytes(SaveFile()), saves.next);
  }
}

INSTANTIATE_TEST_SUITE_P(Archive, SaveInterruptedAtEveryByte,
                         ::testing::Values(InterruptionCase{"DiskFull", Files::WriteFault::DiskFull},
                                           InterruptionCase{"ProcessStops", Files::WriteFault::ProcessStops}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterruptedSaveTest, UnwritableFolderIsLoggedAndWhatWasHeldIsWrittenOnceItIsWritableAgain) {
  const Saves saves = RealSaves();
  for (const Files::WriteFault fault : {Files::WriteFault::ReadOnlyFolder, Files::WriteFault::DiskFull}) {
    Files::ReplaceAllBytes(SaveFile(), saves.old);
    StartAgain();
    ClearLogs();
    Files::SetWriteFaultForTests(0, fault);
    EXPECT_FALSE(ArchiveManager::SaveData(Level(2)));
    EXPECT_FALSE(ArchiveManager::SaveData(Volumes(30)));
    EXPECT_EQ(Errors().size(), 2u);
    // The game reads what it last asked to save, whether or not it reached the disk.
    EXPECT_EQ(StoredUnlock(), 2);
    EXPECT_EQ(Files::ReadAllBytes(SaveFile()), saves.old);

    Files::SetWriteFaultForTests(std::nullopt);
    ASSERT_TRUE(ArchiveManager::SaveUserArchive());
    StartAgain();
    EXPECT_EQ(StoredUnlock(), 2);
    EXPECT_EQ(StoredTotalVolume(), 30);
  }
}

}  // namespace
