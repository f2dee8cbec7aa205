/*
 * Checks reading and replacing whole files, with emphasis on what is left on disk when a
 * replacement fails. Replacement goes through a temporary beside the target followed by a rename,
 * so the tests look at the folder's entries as well as the file's content. Failures are produced
 * by a fault setting that limits how many bytes can be written or imitates a stopped process or a
 * read-only folder. That setting is reached through static calls and stays in force until cleared,
 * which the fixture does after each test. The remaining tests cover error messages, the existence
 * check and the override of the data folder.
 */
#include "engine/core/files.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Prepares files without the code under test, so an injected write fault or a defect there cannot
// affect the starting state. Binary mode keeps the bytes as given.
void WriteDirectly(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

// The message of the runtime_error `action` throws; fails the test if it throws nothing or something else.
template <class F>
std::string ErrorOf(F action) {
  try {
    action();
  } catch (const std::runtime_error& error) {
    // The text is copied into the returned string before the exception object goes away.
    return error.what();
  }
  // This records a failure without stopping the test, so the caller goes on with an empty message.
  // Exceptions of other types are not caught here and reach gtest.
  ADD_FAILURE() << "expected std::runtime_error";
  return {};
}

class FilesTest : public ::testing::Test {
 protected:
  void TearDown() override { eng::Files::SetWriteFaultForTests(std::nullopt); }
  test::TempFolder folder_;
};

TEST_F(FilesTest, ReplaceThenReadRoundTripsAnyBytes) {
  // The explicit length of 8 is needed because the text holds a zero byte; without it the string
  // would end after "a".
  const std::string binary("a\0b\r\n\xff\xfe\x1a", 8);
  const std::string large(1 << 20, 'x');
  const fs::path file = folder_ / "data.bin";
  for (const std::string& bytes : {std::string(), binary, large, std::string("short")}) {
    eng::Files::ReplaceAllBytes(file, bytes);
    // Replacing with shorter content must not leave a tail of the older, longer content.
    EXPECT_EQ(eng::Files::ReadAllBytes(file), bytes) << "size " << bytes.size();
  }
  // Four replacements have run by now, and none may leave its temporary behind.
  EXPECT_THAT(folder_.Entries(), ElementsAre("data.bin"));
}

// One interrupted write: how many bytes get through before it fails, and whether an older file is
// there to be preserved.
struct FaultCase {
  const char* name;
  std::size_t failAfter;
  bool targetExists;
};

// Names the case in gtest's output instead of dumping its bytes.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class FilesWriteFaultTest : public FilesTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FilesWriteFaultTest, OldFileStaysWholeAndNoTemporaryRemains) {
  const FaultCase& c = GetParam();
  const fs::path file = folder_ / "save.json";
  const std::string old = "{\"old\": true}";
  if (c.targetExists) WriteDirectly(file, old);

  const std::string replacement = "{\"new\": \"much longer content\"}";
  // The fault only strikes when the content is longer than the limit, so a limit of 30 or more for
  // this 30-byte text would let the write succeed and test nothing.
  ASSERT_LT(c.failAfter, replacement.size());

  eng::Files::SetWriteFaultForTests(c.failAfter);
  const std::string message = ErrorOf([&] { eng::Files::ReplaceAllBytes(file, replacement); });

  EXPECT_THAT(message, HasSubstr(file.string()));
  EXPECT_THAT(message, HasSubstr("write"));
  if (c.targetExists) {
    // The fault is still set here; it affects writing, not reading.
    EXPECT_EQ(eng::Files::ReadAllBytes(file), old);
    EXPECT_THAT(folder_.Entries(), ElementsAre("save.json"));
  } else {
    EXPECT_TRUE(folder_.Entries().empty());
  }
}

// A limit of 29 stops one byte short of the 30-byte replacement, the closest a write can come to
// finishing and still fail. The case names become part of the test names, so they hold only
// letters.
INSTANTIATE_TEST_SUITE_P(Files, FilesWriteFaultTest,
                         ::testing::Values(FaultCase{"NothingWritten", 0, true}, FaultCase{"PartWritten", 5, true},
                                           FaultCase{"AllButLastByte", 29, true},
                                           FaultCase{"NoOldFile", 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesTest, FaultBeyondTheContentLetsTheWriteSucceed) {
  // The seam models a disk with that many bytes free: a smaller write fits.
  const fs::path file = folder_ / "small.txt";
  // The limit equals the length of the content, which is the largest write that still fits.
  eng::Files::SetWriteFaultForTests(5);
  eng::Files::ReplaceAllBytes(file, "12345");
  EXPECT_EQ(eng::Files::ReadAllBytes(file), "12345");
}

TEST_F(FilesTest, StoppedProcessLeavesItsPartOfTheReplacementAsideUntilTheNextStartRemovesIt) {
  const fs::path file = folder_ / "UserSave";
  WriteDirectly(file, "old");
  // Unlike the default fault, this one skips the cleanup, as a killed process would: 4 of the 11
  // bytes, "new ", stay in the temporary.
  eng::Files::SetWriteFaultForTests(4, eng::Files::WriteFault::ProcessStops);
  EXPECT_THAT(ErrorOf([&] { eng::Files::ReplaceAllBytes(file, "new content"); }), HasSubstr("stopped after 4 of 11"));
  // Stands for the restart, after which writing works again.
  eng::Files::SetWriteFaultForTests(std::nullopt);
  ASSERT_EQ(folder_.Entries().size(), 2u);
  // Relies on the entries being sorted: the target's name is a prefix of the temporary's, so it
  // comes first.
  const std::string temporary = folder_.Entries()[1];
  EXPECT_THAT(temporary, ::testing::StartsWith("UserSave.tmp-"));
  EXPECT_EQ(eng::Files::ReadAllBytes(folder_ / temporary), "new ");
  EXPECT_EQ(eng::Files::ReadAllBytes(file), "old");

  // Another file's temporaries and files that only look alike stay.
  WriteDirectly(folder_ / "prefs.json.tmp-1-0", "x");
  WriteDirectly(folder_ / "UserSave.bak", "x");
  // Only names made of this file's own name and the temporary suffix are removed, so the target,
  // its .bak neighbour and the temporary of prefs.json stay.
  eng::Files::RemoveLeftoverTemporaries(file);
  EXPECT_THAT(folder_.Entries(), ElementsAre("UserSave", "UserSave.bak", "prefs.json.tmp-1-0"));
}

TEST_F(FilesTest, ReadOnlyFolderRefusesTheTemporaryAndLeavesTheFile) {
  const fs::path file = folder_ / "UserSave";
  WriteDirectly(file, "old");
  // The refusal is simulated, so the test does not depend on the permissions of the user running
  // it.
  eng::Files::SetWriteFaultForTests(0, eng::Files::WriteFault::ReadOnlyFolder);
  EXPECT_THAT(ErrorOf([&] { eng::Files::ReplaceAllBytes(file, "new"); }), HasSubstr("Read-only file system"));
  EXPECT_THAT(folder_.Entries(), ElementsAre("UserSave"));
  EXPECT_EQ(eng::Files::ReadAllBytes(file), "old");
}

// The temporary can be written in full because the parent folder is fine; the failure comes only
// when a file is to be renamed over a directory. The temporary must then be removed and the
// directory keep its content.
TEST_F(FilesTest, ReplacingAFolderFailsAtRenameAndLeavesNoTemporary) {
  const fs::path target = folder_ / "taken";
  fs::create_directory(target);
  WriteDirectly(target / "inside.txt", "keep");

  const std::string message = ErrorOf([&] { eng::Files::ReplaceAllBytes(target, "bytes"); });

  EXPECT_THAT(message, HasSubstr(target.string()));
  EXPECT_THAT(message, HasSubstr("rename"));
  EXPECT_THAT(folder_.Entries(), ElementsAre("taken"));
  EXPECT_EQ(eng::Files::ReadAllBytes(target / "inside.txt"), "keep");
}

// The parent folder is not created on demand, so a wrong path shows up as an error.
TEST_F(FilesTest, ReplaceInAMissingFolderThrowsNamingThePath) {
  const fs::path file = folder_ / "missing" / "file.txt";
  EXPECT_THAT(ErrorOf([&] { eng::Files::ReplaceAllBytes(file, "x"); }), HasSubstr(file.string()));
  EXPECT_TRUE(folder_.Entries().empty());
}

TEST_F(FilesTest, ReadingSomethingThatIsNotAFileThrowsNamingThePath) {
  fs::create_directory(folder_ / "a folder");
  for (const fs::path& path : {folder_ / "missing.txt", folder_ / "a folder"}) {
    const std::string message = ErrorOf([&] { (void)eng::Files::ReadAllBytes(path); });
    EXPECT_THAT(message, HasSubstr(path.string()));
    // The reason from the system, not just the path.
    EXPECT_GT(message.size(), path.string().size() + 16) << message;
  }
}

TEST_F(FilesTest, ExistsOnlyForRegularFiles) {
  WriteDirectly(folder_ / "file.txt", "x");
  fs::create_directory(folder_ / "folder");
  EXPECT_TRUE(eng::Files::Exists(folder_ / "file.txt"));
  EXPECT_FALSE(eng::Files::Exists(folder_ / "folder"));
  EXPECT_FALSE(eng::Files::Exists(folder_ / "missing.txt"));
}

TEST_F(FilesTest, OverrideReplacesTheDataFolderUntilCleared) {
  // Keep SDL's own folder inside the temp folder rather than the user's home.
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied into a string because the pointer from getenv may become invalid once setenv changes
  // the variable.
  const std::optional<std::string> savedXdg = oldXdg ? std::optional<std::string>(oldXdg) : std::nullopt;
  setenv("XDG_DATA_HOME", (folder_ / "xdg").c_str(), 1);

  const fs::path original = eng::Files::PersistentDataPath();
  // Neither level exists yet, so the directory check below shows that the whole chain gets
  // created.
  const fs::path first = folder_ / "first" / "nested";
  const fs::path second = folder_ / "second";

  eng::Files::OverridePersistentDataPath(first);
  EXPECT_EQ(eng::Files::PersistentDataPath(), first);
  EXPECT_TRUE(fs::is_directory(first));
  eng::Files::OverridePersistentDataPath(second);
  EXPECT_EQ(eng::Files::PersistentDataPath(), second);

  eng::Files::ClearPersistentDataPathOverride();
  EXPECT_EQ(eng::Files::PersistentDataPath(), original);
  EXPECT_EQ(original.filename(), "lumenfold");

  // An unset variable differs from an empty one, so it is removed again if it was not there
  // before. The checks above are EXPECTs, so a failed one still reaches this.
  if (savedXdg) {
    setenv("XDG_DATA_HOME", savedXdg->c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

}  // namespace
