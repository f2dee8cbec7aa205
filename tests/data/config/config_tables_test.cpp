/*
 * Parses small valid tables and checks how their rows are listed and looked up. Both tables keep
 * rows in the order of the text. Screens are found by kind and levels by the pair of level and
 * sub-level, and lookups lead to the listed rows themselves. The tests also cover empty tables,
 * ids without a named kind, fractional numbers and tables that have been moved.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/config/level_configs.h"
#include "data/config/ui_configs.h"

namespace {

using GameLib::UIType;

TEST(ConfigTables, ScreenRowsAreKeptInFileOrderAndLookedUpByKind) {
  const cfg::UIConfigs table = cfg::ParseUIConfigs(R"([
    {"id": 4, "path": "ui/HallUI", "comment": "keys other than id and path are ignored"},
    {"id": 1, "path": "ui/FadeUI"},
    {"id": 3, "path": ""}
  ])");
  ASSERT_EQ(table.DataList().size(), 3u);
  EXPECT_EQ(table.DataList()[0].Id, UIType::HallUI);
  EXPECT_EQ(table.DataList()[1].Id, UIType::FadeUI);
  EXPECT_EQ(table.DataList()[2].Path, "");

  EXPECT_EQ(table[UIType::HallUI].Path, "ui/HallUI");
  // Addresses are compared, not contents, so a lookup that returned an equal copy of the row would
  // fail here.
  EXPECT_EQ(&table.Get(UIType::FadeUI), &table.DataList()[1]) << "map and list hold the same rows";
  EXPECT_EQ(table.GetOrDefault(UIType::StartMenuUI), &table.DataList()[2]);
  // GetOrDefault answers a missing kind with null, while Get and the index operator throw. Callers
  // that may ask for an absent screen need the pointer form.
  EXPECT_EQ(table.GetOrDefault(UIType::EndUI), nullptr);
  EXPECT_EQ(table.DataMap().size(), 3u);
}

TEST(ConfigTables, AScreenKindWithoutARowIsAnErrorNamingIt) {
  const cfg::UIConfigs table = cfg::ParseUIConfigs(R"([{"id": 1, "path": "ui/FadeUI"}])");
  try {
    (void)table[UIType::ChoiceUI];
    FAIL() << "expected std::out_of_range";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("uiconfigs"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("ChoiceUI"), std::string::npos) << e.what();
  }
  // Get throws for a missing kind just as the index operator does.
  EXPECT_THROW((void)table.Get(UIType::None), std::out_of_range);
}

TEST(ConfigTables, EmptyTablesHoldNothing) {
  const cfg::UIConfigs screens = cfg::ParseUIConfigs("[]");
  const cfg::LevelConfigs levels = cfg::ParseLevelConfigs(" [ ] ");
  EXPECT_TRUE(screens.DataList().empty());
  EXPECT_TRUE(screens.DataMap().empty());
  // An empty table has no row to fall back on, so every number from 0 to 8 must throw when used as
  // a kind.
  for (int kind = 0; kind <= 8; ++kind) {
    EXPECT_THROW((void)screens[static_cast<UIType>(kind)], std::out_of_range) << kind;
  }
  EXPECT_TRUE(levels.DataList().empty());
  // A missing level is an ordinary null result and not an exception, even for a negative level or
  // an empty table.
  EXPECT_EQ(levels.Get(0, 0), nullptr);
  EXPECT_EQ(levels.Get(-1, 0), nullptr);
}

// An id is not checked against the named kinds. 42 and the negative -7 are stored and found under
// their own numbers.
TEST(ConfigTables, AScreenIdThatNamesNoKindIsKeptUnderItsNumber) {
  const cfg::UIConfigs table = cfg::ParseUIConfigs(R"([{"id": 42, "path": "ui/Extra"}, {"id": -7, "path": "x"}])");
  ASSERT_NE(table.GetOrDefault(static_cast<UIType>(42)), nullptr);
  EXPECT_EQ(table[static_cast<UIType>(42)].Path, "ui/Extra");
  EXPECT_EQ(table[static_cast<UIType>(-7)].Path, "x");
}

TEST(ConfigTables, FractionalIdsTruncateTowardZero) {
  const cfg::UIConfigs screens = cfg::ParseUIConfigs(R"([{"id": 2.9, "path": "a"}])");
  // 2.9 becomes 2, the number of ChoiceUI; rounding would give 3 and select StartMenuUI.
  EXPECT_EQ(screens.DataList()[0].Id, UIType::ChoiceUI);
  const cfg::LevelConfigs levels = cfg::ParseLevelConfigs(R"([{"level": -0.5, "sub_level": 1.99, "path": "a"}])");
  // -0.5 becomes 0 and not -1, so the fraction is cut toward zero rather than down.
  EXPECT_EQ(levels.DataList()[0].Level, 0);
  EXPECT_EQ(levels.DataList()[0].SubLevel, 1);
}

TEST(ConfigTables, LevelRowsAreLookedUpByLevelAndSubLevel) {
  const cfg::LevelConfigs table = cfg::ParseLevelConfigs(R"([
    {"level": 1, "sub_level": 1, "path": "levels/level1b"},
    {"level": 0, "sub_level": 0, "path": "levels/level0"},
    {"level": 1, "sub_level": 0, "path": "levels/level1"},
    {"level": 2, "sub_level": 3, "path": "levels/level2d", "extra": [1, 2]}
  ])");
  ASSERT_EQ(table.DataList().size(), 4u);
  std::vector<std::string> order;
  for (const cfg::LevelConfig& row : table.DataList()) order.push_back(row.Path);
  // The rows were given unsorted, so this fails if building the lookup reorders the list.
  EXPECT_EQ(order, (std::vector<std::string>{"levels/level1b", "levels/level0", "levels/level1", "levels/level2d"}));

  ASSERT_NE(table.Get(1, 0), nullptr);
  EXPECT_EQ(table.Get(1, 0)->Path, "levels/level1");
  EXPECT_EQ(table.Get(1, 1)->Path, "levels/level1b");
  EXPECT_EQ(table.Get(1, 1), &table.DataList()[0]) << "lookups return the listed rows";
  // Both numbers must match. Level 2 has a row for sub-level 3, but a request for sub-level 0 does
  // not fall back to it.
  EXPECT_EQ(table.Get(2, 0), nullptr) << "level 2 has no sub-level 0";
  EXPECT_EQ(table.Get(2, 3)->Path, "levels/level2d");
  EXPECT_EQ(table.Get(3, 0), nullptr);
}

TEST(ConfigTables, TablesStayValidWhenMoved) {
  cfg::LevelConfigs first = cfg::ParseLevelConfigs(R"([{"level": 0, "sub_level": 0, "path": "a"}])");
  const cfg::LevelConfigs moved = std::move(first);
  ASSERT_NE(moved.Get(0, 0), nullptr);
  // The lookup of the moved table must lead into that table's own list. One that still pointed at
  // rows left in the old object would fail this address check.
  EXPECT_EQ(moved.Get(0, 0), &moved.DataList()[0]);

  cfg::UIConfigs screens = cfg::ParseUIConfigs(R"([{"id": 1, "path": "a"}])");
  const cfg::UIConfigs movedScreens = std::move(screens);
  EXPECT_EQ(&movedScreens[UIType::FadeUI], &movedScreens.DataList()[0]);
}

}  // namespace
