// The tables shipped in the build's asset folder.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/config/level_configs.h"
#include "data/config/table_json.h"
#include "data/config/ui_configs.h"
#include "engine/core/type_names.h"
#include "support/headless_fixture.h"

namespace {

using GameLib::UIType;

class ShippedTables : public testsupport::HeadlessTest {};

TEST_F(ShippedTables, EveryScreenKindHasExactlyOneRowAtTheAddressNamedAfterIt) {
  const cfg::UIConfigs table(cfg::LoadTableJson("uiconfigs"));
  // A set drops repeats, so it proves only that each id from 1 to 8 occurs. The row count of 8
  // checked below it rules out a second row for one of them.
  std::set<std::int32_t> ids;
  for (const cfg::UIConfig& row : table.DataList()) ids.insert(static_cast<std::int32_t>(row.Id));
  EXPECT_EQ(ids, (std::set<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(table.DataList().size(), 8u) << "one row per kind";
  for (int id = 1; id <= 8; ++id) {
    const UIType kind = static_cast<UIType>(id);
    // The path must follow the enum name: kind 4 is HallUI, so its row must hold "ui/HallUI".
    // Renaming a kind therefore means changing its path too.
    EXPECT_EQ(table[kind].Path, "ui/" + eng::EnumName(kind));
  }
  EXPECT_EQ(table.GetOrDefault(UIType::None), nullptr);
}

TEST_F(ShippedTables, LevelsRunFromZeroWithoutGapsAtSubLevelZero) {
  const cfg::LevelConfigs table(cfg::LoadTableJson("levelconfigs"));
  ASSERT_FALSE(table.DataList().empty());
  std::int32_t levelCount = 0;
  for (const cfg::LevelConfig& row : table.DataList()) {
    EXPECT_EQ(row.SubLevel, 0) << row.ToString();
    // Ends as the highest level plus one, which is the row count when levels run from 0 without
    // gaps. Levels 0, 1 and 3 would give 4 against 3 rows.
    levelCount = std::max(levelCount, row.Level + 1);
  }
  EXPECT_EQ(levelCount, static_cast<std::int32_t>(table.DataList().size())) << "no gaps and no repeats";
  std::set<std::string> paths;
  // The count alone is not enough: levels -1, 0 and 2 also give 3 for 3 rows. Asking for each
  // level in turn finds the missing 1.
  for (std::int32_t level = 0; level < levelCount; ++level) {
    const cfg::LevelConfig* row = table.Get(level, 0);
    ASSERT_NE(row, nullptr) << level;
    EXPECT_EQ(row->Path, "levels/level" + std::to_string(level));
    paths.insert(row->Path);
  }
  EXPECT_EQ(paths.size(), table.DataList().size());
  EXPECT_EQ(table.Get(levelCount, 0), nullptr) << "the level after the last one has no row";
}

}  // namespace
