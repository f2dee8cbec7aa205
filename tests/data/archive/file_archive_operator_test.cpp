/*
 * Exercises the two archive stores: one keeps its content in a single file of the test's data
 * folder, the other keeps nothing yet reports success. The file tests run as a sequence in which
 * each step depends on what the previous one left on disk. Write faults are set through a static
 * call on eng::Files, so the fixture clears them before the base teardown.
 */
#include "data/archive/file_archive_operator.h"

#include <filesystem>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/archive/empty_archive_operator.h"
#include "engine/core/files.h"
#include "support/headless_fixture.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class FileArchiveOperatorTest : public testsupport::HeadlessTest {
 protected:
  void TearDown() override {
    eng::Files::SetWriteFaultForTests(std::nullopt);
    HeadlessTest::TearDown();
  }
  fs::path File() const { return dataFolder() / "UserSave"; }
};

TEST_F(FileArchiveOperatorTest, StoresWholeContentAndCallsBackOnlyAfterSuccess) {
  ArchiveNs::FileArchiveOperator store(File());
  EXPECT_FALSE(store.LoadProcess()->MoveNext());
  // A missing file reads as nullopt, which callers can tell apart from a file that exists but is
  // empty.
  EXPECT_EQ(store.LoadData(), std::nullopt);

  int completed = 0;
  // The explicit length keeps the NUL and the b after it in the string, so the content must be
  // handled by size and not as a C string.
  EXPECT_TRUE(store.SaveData(std::string("a\0b", 3), [&] { ++completed; }));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(store.LoadData(), std::string("a\0b", 3));
  EXPECT_TRUE(store.SaveData("", nullptr));
  EXPECT_EQ(store.LoadData(), "");

  // With the fault set the save fails: the callback does not run, the earlier empty content stays
  // and one error names the file.
  eng::Files::SetWriteFaultForTests(1);
  EXPECT_FALSE(store.SaveData("new", [&] { ++completed; }));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(store.LoadData(), "");
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_THAT(Errors()[0], HasSubstr(File().string()));
}

TEST_F(FileArchiveOperatorTest, KeepsReadBytesOrMovesAnUnreadFileAside) {
  ArchiveNs::FileArchiveOperator store(File());
  EXPECT_EQ(store.BackupPath(), dataFolder() / "UserSave.bak");
  ASSERT_TRUE(store.SaveData("on disk", nullptr));

  // Given the bytes that were read, the store writes those to the backup and leaves the save file
  // in place.
  EXPECT_TRUE(store.KeepOriginal(std::string_view("as read")));
  EXPECT_EQ(eng::Files::ReadAllBytes(store.BackupPath()), "as read");
  EXPECT_EQ(store.LoadData(), "on disk");

  // Without bytes the file itself is moved, replacing the earlier backup, so loading finds nothing
  // afterwards.
  EXPECT_TRUE(store.KeepOriginal(std::nullopt));
  EXPECT_EQ(eng::Files::ReadAllBytes(store.BackupPath()), "on disk");
  EXPECT_EQ(store.LoadData(), std::nullopt);
  // Nothing left to keep.
  EXPECT_TRUE(store.KeepOriginal(std::nullopt));
  EXPECT_EQ(eng::Files::ReadAllBytes(store.BackupPath()), "on disk");
}

TEST(EmptyArchiveOperator, KeepsNothingAndCompletesEverySave) {
  ArchiveNs::EmptyArchiveOperator store;
  EXPECT_FALSE(store.LoadProcess()->MoveNext());
  EXPECT_EQ(store.LoadData(), std::nullopt);
  int completed = 0;
  EXPECT_TRUE(store.SaveData("x", [&] { ++completed; }));
  EXPECT_TRUE(store.SaveData("x", nullptr));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(store.LoadData(), std::nullopt);
}

}  // namespace
