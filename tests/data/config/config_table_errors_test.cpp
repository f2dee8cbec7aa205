/*
 * Feeds faulty JSON to the two table parsers and checks the TableError each one raises. A table of
 * cases covers text that is not JSON, wrong shapes and repeated keys, each with its kind, row and
 * a piece of the message. Separate tests then fix which fault wins when a table has several, and
 * how a very deeply nested value is reported. The order of faults differs between the two parsers,
 * so a change to one should not be copied blindly to the other.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/config/level_configs.h"
#include "data/config/table_error.h"
#include "data/config/ui_configs.h"

namespace {

using Kind = cfg::TableError::Kind;

// One faulty input and the error expected for it. The row is a zero-based index and stays empty
// when the fault concerns the whole text or its root, since no single row is to blame then.
struct BadTable {
  const char* name;
  const char* table;  // "uiconfigs" or "levelconfigs"
  const char* text;
  Kind kind;
  std::optional<std::size_t> row;
  const char* detail;  // a fragment the message must hold
};

// Only the exception matters, so the parsed table is dropped. A table name other than "uiconfigs"
// goes to the level parser, so a misspelt name in a case would run the wrong one.
void Parse(const BadTable& c) {
  if (std::string(c.table) == "uiconfigs") {
    (void)cfg::ParseUIConfigs(c.text);
  } else {
    (void)cfg::ParseLevelConfigs(c.text);
  }
}

TEST(ConfigTableErrors, BadInputIsATableErrorNamingTableRowAndFault) {
  // Duplicates are compared after conversion to integers: id 3.5 becomes 3 and level 0.7 becomes
  // 0, so both clash with row 0, and the later row is the one reported. The number 1e400 does not
  // fit a double and is refused as NotJson, whereas a large number that does fit is saturated
  // instead.
  const std::vector<BadTable> cases = {
      {"empty text", "uiconfigs", "", Kind::NotJson, {}, "not valid JSON"},
      {"truncated", "levelconfigs", "[{\"level\": 0,", Kind::NotJson, {}, "not valid JSON at byte"},
      {"second line", "uiconfigs", "[\n{]", Kind::NotJson, {}, "(line 2)"},
      {"not JSON at all", "levelconfigs", "level 0 = levels/level0", Kind::NotJson, {}, "not valid JSON"},
      {"number beyond double", "levelconfigs", R"([{"level": 1e400, "sub_level": 0, "path": "a"}])",
       Kind::NotJson, {}, "number overflow"},
      {"object root", "uiconfigs", R"({"id": 1, "path": "a"})", Kind::Format, {}, "root must be a JSON array"},
      {"number root", "levelconfigs", "3", Kind::Format, {}, "not number"},
      {"null root", "uiconfigs", "null", Kind::Format, {}, "not null"},
      {"row not an object", "uiconfigs", R"([{"id": 1, "path": "a"}, [2, "b"]])", Kind::Format, 1,
       "row must be a JSON object"},
      {"level row is a string", "levelconfigs", R"(["levels/level0"])", Kind::Format, 0, "not string"},
      {"id missing", "uiconfigs", R"([{"path": "a"}])", Kind::Format, 0, "\"id\" is missing"},
      {"id is text", "uiconfigs", R"([{"id": "3", "path": "a"}])", Kind::Format, 0, "\"id\" must be a number"},
      {"id is bool", "uiconfigs", R"([{"id": true, "path": "a"}])", Kind::Format, 0, "not boolean"},
      {"path is null", "uiconfigs", R"([{"id": 1, "path": null}])", Kind::Format, 0, "\"path\" must be a string"},
      {"path is number", "levelconfigs", R"([{"level": 0, "sub_level": 0, "path": 5}])", Kind::Format, 0,
       "\"path\" must be a string"},
      {"sub_level missing", "levelconfigs",
       R"([{"level": 0, "sub_level": 0, "path": "a"}, {"level": 1, "path": "b"}])", Kind::Format, 1,
       "\"sub_level\" is missing"},
      {"level is array", "levelconfigs", R"([{"level": [0], "sub_level": 0, "path": "a"}])", Kind::Format, 0,
       "not array"},
      {"duplicate id", "uiconfigs", R"([{"id": 3, "path": "a"}, {"id": 1, "path": "b"}, {"id": 3.5, "path": "c"}])",
       Kind::DuplicateKey, 2, "id 3 (StartMenuUI) is already used by row 0"},
      {"duplicate level pair", "levelconfigs",
       R"([{"level": 0, "sub_level": 0, "path": "a"}, {"level": 0, "sub_level": 1, "path": "b"},
           {"level": 0.7, "sub_level": 0, "path": "c"}])",
       Kind::DuplicateKey, 2, "level 0 sub_level 0 is already used by row 0"},
  };
  for (const BadTable& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Parse(c);
      // ADD_FAILURE records the failure without leaving the test, so the remaining cases still
      // run.
      ADD_FAILURE() << "expected a TableError";
    } catch (const cfg::TableError& e) {
      const std::string message = e.what();
      EXPECT_EQ(e.kind(), c.kind) << message;
      EXPECT_EQ(e.table(), c.table);
      // Both sides are optional, so a case without a row also demands that the error carries none.
      EXPECT_EQ(e.row(), c.row) << message;
      EXPECT_NE(message.find(std::string("config table '") + c.table + "'"), std::string::npos) << message;
      if (c.row) {
        EXPECT_NE(message.find("row " + std::to_string(*c.row)), std::string::npos) << message;
      }
      EXPECT_NE(message.find(c.detail), std::string::npos) << message;
    }
  }
}

// Screen ids are checked for repeats while the rows are being read, so an early duplicate hides a
// later format fault.
TEST(ConfigTableErrors, ADuplicateScreenStopsReadingAtThatRow) {
  // Row 2 is malformed, but the duplicate at row 1 is found first.
  try {
    (void)cfg::ParseUIConfigs(R"([{"id": 1, "path": "a"}, {"id": 1, "path": "b"}, {"id": null}])");
    FAIL() << "expected TableError";
  } catch (const cfg::TableError& e) {
    EXPECT_EQ(e.kind(), Kind::DuplicateKey);
    EXPECT_EQ(e.row(), 1u);
  }
}

// The level parser looks for repeated pairs after its reading pass, so the missing path in row 2
// wins over the clash at row 1. The screen parser would stop at row 1.
TEST(ConfigTableErrors, LevelDuplicatesAreTestedOnlyOnceEveryRowIsRead) {
  // Rows 0 and 1 collide, but row 2's format fault comes first.
  try {
    (void)cfg::ParseLevelConfigs(R"([{"level": 0, "sub_level": 0, "path": "a"},
                                     {"level": 0, "sub_level": 0, "path": "b"},
                                     {"level": 1, "sub_level": 0}])");
    FAIL() << "expected TableError";
  } catch (const cfg::TableError& e) {
    EXPECT_EQ(e.kind(), Kind::Format);
    EXPECT_EQ(e.row(), 2u);
  }
}

TEST(ConfigTableErrors, DeeplyNestedValuesAreReportedWithoutPrintingThem) {
  // Brackets opened 100000 times and closed again make one value nested 100000 deep. Each level
  // but the innermost holds a single element, hence "array of 1" in the expected texts. Printing
  // the whole value would swamp the message, so only its type and size appear.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"[" + deep + "]", "a row must be a JSON object, not array of 1"},
      {R"([{"id": )" + deep + R"(, "path": "a"}])", "\"id\" must be a number, not array of 1"},
  };
  for (const auto& [text, detail] : cases) {
    try {
      (void)cfg::ParseUIConfigs(text);
      ADD_FAILURE() << "expected TableError";
    } catch (const cfg::TableError& e) {
      // The detail is compared whole, which shows that it leaves out the table name and row number
      // that what() adds.
      EXPECT_EQ(e.detail(), detail);
    }
  }
}

}  // namespace
