/*
 * Checks a key-value store that holds its values in memory and saves them to prefs.json in the
 * persistent data folder as they change. The fixture redirects that folder to a temporary one and
 * collects error messages from the log. ResetForTests drops the in-memory state, so the next
 * access reads the file again; the tests use this to imitate a restart. Failed saves are provoked
 * with an injected write fault or with a folder that blocks the backup's name.
 */
#include "engine/core/preferences.h"

#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using eng::PlayerPrefs;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The path is redirected before the reset, so whatever the store loads next comes from the
    // temporary folder.
    eng::Files::OverridePersistentDataPath(folder_.path());
    PlayerPrefs::ResetForTests();
    eng::Log::SetSink([this](const eng::LogRecord& record) {
      if (record.level == eng::LogLevel::Error) errors_.push_back(record.message);
    });
    eng::Log::SetEcho(false);
  }
  // Path, fault, sink and echo are process-wide and would leak into the next test. The sink also
  // captures this fixture and must be replaced before it is destroyed.
  void TearDown() override {
    PlayerPrefs::ResetForTests();
    eng::Files::SetWriteFaultForTests(std::nullopt);
    eng::Files::ClearPersistentDataPathOverride();
    eng::Log::SetSink({});
    eng::Log::SetEcho(true);
  }

  fs::path PrefsFile() const { return folder_ / "prefs.json"; }
  void WritePrefsFile(const std::string& bytes) const {
    // Binary mode keeps newline translation from altering the bytes, which the damaged-file tests
    // later compare exactly.
    std::ofstream out(PrefsFile(), std::ios::binary);
    out << bytes;
  }
  // Reads the file without going through the store, so a test sees what was really saved and not
  // what is held in memory.
  nlohmann::json PrefsOnDisk() const { return nlohmann::json::parse(eng::Files::ReadAllBytes(PrefsFile())); }

  test::TempFolder folder_;
  std::vector<std::string> errors_;
};

TEST_F(PlayerPrefsTest, ValuesSurviveAReload) {
  PlayerPrefs::SetInt("volume", 7);
  PlayerPrefs::SetInt("lowest", INT_MIN);
  PlayerPrefs::SetInt("highest", INT_MAX);
  PlayerPrefs::SetFloat("sensitivity", 0.1f);
  PlayerPrefs::SetFloat("whole", 2.0f);
  PlayerPrefs::SetString("name", "Ünïcode \"quoted\"\n");
  PlayerPrefs::SetString("empty", "");

  PlayerPrefs::ResetForTests();

  EXPECT_EQ(PlayerPrefs::GetInt("volume"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("lowest"), INT_MIN);
  EXPECT_EQ(PlayerPrefs::GetInt("highest"), INT_MAX);
  // Bit-exact: a float must not drift through the decimal text.
  EXPECT_EQ(PlayerPrefs::GetFloat("sensitivity"), 0.1f);
  // A whole float stays a float on disk, not an int.
  EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 2.0f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ünïcode \"quoted\"\n");
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  // A stored empty string is a value, so the fallback must not replace it.
  EXPECT_EQ(PlayerPrefs::GetString("empty", "fallback"), "");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PlayerPrefsTest, EveryChangeIsOnDiskAtOnce) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetString("b", "two");
  // Comparing the whole document also catches keys that should not be there.
  EXPECT_EQ(PrefsOnDisk(), nlohmann::json({{"a", 1}, {"b", "two"}}));

  PlayerPrefs::SetInt("a", 3);
  EXPECT_EQ(PrefsOnDisk()["a"], 3);

  PlayerPrefs::DeleteKey("a");
  EXPECT_EQ(PrefsOnDisk(), nlohmann::json({{"b", "two"}}));

  PlayerPrefs::DeleteAll();
  // Deleting everything leaves a file with an empty object; the file itself is not removed.
  EXPECT_EQ(PrefsOnDisk(), nlohmann::json::object());
  // Repeated saves leave no temporary or backup file behind.
  EXPECT_THAT(folder_.Entries(), ElementsAre("prefs.json"));
}

TEST_F(PlayerPrefsTest, DeletedKeysStayDeletedAfterAReload) {
  PlayerPrefs::SetInt("gone", 1);
  PlayerPrefs::SetInt("kept", 2);
  PlayerPrefs::DeleteKey("gone");
  // Deleting an unknown key must leave the other entries as they are.
  PlayerPrefs::DeleteKey("never there");
  PlayerPrefs::ResetForTests();
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  EXPECT_EQ(PlayerPrefs::GetInt("gone", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 2);

  PlayerPrefs::DeleteAll();
  PlayerPrefs::ResetForTests();
  EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
}

TEST_F(PlayerPrefsTest, MissingKeysGiveTheDefaultWithoutCreatingAFile) {
  EXPECT_EQ(PlayerPrefs::GetInt("none"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("none", 42), 42);
  EXPECT_EQ(PlayerPrefs::GetFloat("none", 1.5f), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("none", "dflt"), "dflt");
  EXPECT_FALSE(PlayerPrefs::HasKey("none"));
  EXPECT_TRUE(folder_.Entries().empty());
}

TEST_F(PlayerPrefsTest, AValueReadAsAnotherTypeGivesTheDefault) {
  PlayerPrefs::SetInt("int", 5);
  PlayerPrefs::SetFloat("float", 5.0f);
  PlayerPrefs::SetString("string", "5");
  // The second pass reads the types back from the file, so the text must distinguish the int 5
  // from the float 5.0 and the string "5". No getter converts between them.
  for (bool reloaded : {false, true}) {
    if (reloaded) PlayerPrefs::ResetForTests();
    SCOPED_TRACE(reloaded ? "after reload" : "in memory");
    EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("string", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("string", -1.0f), -1.0f);
  }
  // Setting a key with another type replaces its type too.
  PlayerPrefs::SetString("int", "now text");
  EXPECT_EQ(PlayerPrefs::GetInt("int", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("int"), "now text");
}

TEST_F(PlayerPrefsTest, ValuesAFileMayHoldButThatDoNotFitGiveTheDefault) {
  // These are valid JSON, so the file is not treated as damaged and no error is logged. The keys
  // exist, yet each getter falls back: 3000000000 is beyond the int range and is not offered as a
  // float either, and 1e300 is beyond the float range.
  WritePrefsFile(R"({"flag": true, "nothing": null, "list": [1], "huge": 1e300,
                     "big": 3000000000, "small": -3000000000, "ok": 3})");
  for (const char* key : {"flag", "nothing", "list", "huge", "big", "small"}) {
    EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), -1) << key;
    EXPECT_EQ(PlayerPrefs::GetFloat(key, -1.0f), -1.0f) << key;
    EXPECT_EQ(PlayerPrefs::GetString(key, "d"), "d") << key;
  }
  EXPECT_EQ(PlayerPrefs::GetInt("ok"), 3);
  EXPECT_TRUE(errors_.empty());
}

struct DamagedCase {
  const char* name;
  // A std::string can hold the zero byte of the Binary case; its length of 3 is passed explicitly
  // because construction from a C string would stop at that byte.
  std::string bytes;
  const char* reason;
};

// Names the case in gtest's output instead of dumping its bytes.
void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

class PlayerPrefsDamagedTest : public PlayerPrefsTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(PlayerPrefsDamagedTest, IsReportedKeptAsideAndReplaced) {
  const DamagedCase& c = GetParam();
  WritePrefsFile(c.bytes);

  // This first access loads the file, reports the damage once and then behaves as if the key were
  // missing.
  EXPECT_EQ(PlayerPrefs::GetInt("volume", 9), 9);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_THAT(errors_[0], HasSubstr(PrefsFile().string()));
  EXPECT_THAT(errors_[0], HasSubstr(c.reason));
  // Reading alone touches nothing on disk.
  EXPECT_EQ(eng::Files::ReadAllBytes(PrefsFile()), c.bytes);
  EXPECT_THAT(folder_.Entries(), ElementsAre("prefs.json"));

  PlayerPrefs::SetInt("volume", 4);
  PlayerPrefs::SetInt("other", 5);
  // After two saves the backup still holds the damaged bytes. Had the second save made a backup
  // again, it would have replaced them with the good file from the first.
  EXPECT_EQ(eng::Files::ReadAllBytes(folder_ / "prefs.json.bak"), c.bytes);
  EXPECT_EQ(PrefsOnDisk(), nlohmann::json({{"volume", 4}, {"other", 5}}));

  PlayerPrefs::ResetForTests();
  EXPECT_EQ(PlayerPrefs::GetInt("volume"), 4);
  // The count is still 1: the replaced file loads without a new report.
  EXPECT_EQ(errors_.size(), 1u);
}

// The last argument turns each case's name into the test name suffix, which gtest limits to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(PlayerPrefs, PlayerPrefsDamagedTest,
                         ::testing::Values(DamagedCase{"Truncated", R"({"volume": 3, "na)", "not valid JSON"},
                                           DamagedCase{"Empty", "", "not valid JSON"},
                                           DamagedCase{"Binary", std::string("\xff\x00\xfe", 3), "not valid JSON"},
                                           DamagedCase{"Array", "[1, 2]", "not a JSON object"},
                                           DamagedCase{"Number", "42", "not a JSON object"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsTest, DamagedFileIsNotOverwrittenWhileItsBackupCannotBeWritten) {
  WritePrefsFile("{broken");
  fs::create_directory(folder_ / "prefs.json.bak");  // the backup's rename fails onto a folder

  // The change is accepted in memory, but saving would destroy the damaged contents before a copy
  // exists, so the file is left alone.
  PlayerPrefs::SetInt("volume", 4);

  EXPECT_EQ(eng::Files::ReadAllBytes(PrefsFile()), "{broken");
  EXPECT_EQ(PlayerPrefs::GetInt("volume"), 4);
  // The first error reports the damaged file, the second the backup that could not be written.
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_THAT(errors_[1], HasSubstr("prefs.json.bak"));

  fs::remove(folder_ / "prefs.json.bak");
  // With the obstacle gone, the next change tries the backup again and then writes both values,
  // including the earlier one that had stayed in memory.
  PlayerPrefs::SetInt("other", 5);
  EXPECT_EQ(eng::Files::ReadAllBytes(folder_ / "prefs.json.bak"), "{broken");
  EXPECT_EQ(PrefsOnDisk(), nlohmann::json({{"volume", 4}, {"other", 5}}));
}

TEST_F(PlayerPrefsTest, FailedWriteIsLoggedAndKeepsTheValueInMemory) {
  PlayerPrefs::SetInt("kept", 1);
  eng::Files::SetWriteFaultForTests(3);

  PlayerPrefs::SetInt("volume", 8);

  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_THAT(errors_[0], HasSubstr(PrefsFile().string()));
  EXPECT_EQ(PlayerPrefs::GetInt("volume"), 8);
  // The failed save leaves the previous complete document in place, neither truncated nor half
  // written, and the next check shows no leftover temporary file.
  EXPECT_EQ(PrefsOnDisk(), nlohmann::json({{"kept", 1}}));
  EXPECT_THAT(folder_.Entries(), ElementsAre("prefs.json"));

  // The next successful write carries the earlier change as well.
  eng::Files::SetWriteFaultForTests(std::nullopt);
  PlayerPrefs::Save();
  EXPECT_EQ(PrefsOnDisk(), nlohmann::json({{"kept", 1}, {"volume", 8}}));
}

// JSON has no notation for NaN or infinity, and its strings must be valid UTF-8: \xc3 needs a
// continuation byte, which \x28 is not, and \xff never occurs. The rule holds for keys as well as
// values.
TEST_F(PlayerPrefsTest, ValuesJsonCannotHoldAreRefusedWithAnError) {
  PlayerPrefs::SetFloat("ratio", 0.5f);
  PlayerPrefs::SetFloat("ratio", std::numeric_limits<float>::quiet_NaN());
  PlayerPrefs::SetFloat("ratio", std::numeric_limits<float>::infinity());
  PlayerPrefs::SetString("name", std::string("bad \xc3\x28 utf8"));
  PlayerPrefs::SetInt(std::string("bad \xff key"), 1);

  // One error for each of the four refused calls. A refusal changes nothing, so "ratio" keeps its
  // earlier 0.5.
  EXPECT_EQ(errors_.size(), 4u);
  EXPECT_EQ(PlayerPrefs::GetFloat("ratio"), 0.5f);
  EXPECT_FALSE(PlayerPrefs::HasKey("name"));
  // The store still writes normally afterwards.
  PlayerPrefs::SetInt("after", 1);
  // 0.5 is exact in both float and double, so the comparison needs no tolerance.
  EXPECT_EQ(PrefsOnDisk(), nlohmann::json({{"ratio", 0.5}, {"after", 1}}));
}

}  // namespace
