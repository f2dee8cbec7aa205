/*
 * Checks config rows on their own, outside a table: their type ids, their text form, and how they
 * are built from a JSON object. A row built this way raises the same TableError as a table does,
 * but with the table name and row number left empty.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/config/level_config.h"
#include "data/config/table_error.h"
#include "data/config/ui_config.h"

namespace {

using GameLib::UIType;

TEST(ConfigRows, TypeIdsAreTheHashesOfTheRowTypeNames) {
  EXPECT_EQ(cfg::UIConfig::kTypeId, 202324726);
  EXPECT_EQ(cfg::LevelConfig::kTypeId, -1308229690);
  // An empty name hashes to 0 and a one-letter name to its character code, 97 for a. The negative
  // id above shows that the result is signed.
  EXPECT_EQ(cfg::TypeIdOf(""), 0);
  EXPECT_EQ(cfg::TypeIdOf("a"), 97);
  EXPECT_EQ(cfg::UIConfig().GetTypeId(), 202324726);
  EXPECT_EQ(cfg::LevelConfig().GetTypeId(), -1308229690);
}

TEST(ConfigRows, TextFormsNameTheScreenKindOrFallBackToItsNumber) {
  cfg::UIConfig screen;
  screen.Id = UIType::StartMenuUI;
  screen.Path = "ui/StartMenuUI";
  EXPECT_EQ(screen.ToString(), "{ id:StartMenuUI,path:ui/StartMenuUI,}");
  // 42 matches no named screen kind, so the text form prints the number.
  screen.Id = static_cast<UIType>(42);
  EXPECT_EQ(screen.ToString(), "{ id:42,path:ui/StartMenuUI,}");

  cfg::LevelConfig level;
  level.Level = -3;
  level.SubLevel = 12;
  level.Path = "levels/level0";
  EXPECT_EQ(level.ToString(), "{ level:-3,subLevel:12,path:levels/level0,}");
}

TEST(ConfigRows, DeserializeBuildsTheSameRowAsTheConstructor) {
  const auto node = nlohmann::json::parse(R"({"level": 4, "sub_level": 2, "path": "p"})");
  const cfg::LevelConfig built = cfg::LevelConfig::DeserializeLevelConfig(node);
  EXPECT_EQ(built.Level, 4);
  EXPECT_EQ(built.SubLevel, 2);
  EXPECT_EQ(built.Path, "p");
  // The keys come in the opposite order here, because fields are found by name and not by
  // position.
  const cfg::UIConfig screen = cfg::UIConfig::DeserializeUIConfig(nlohmann::json::parse(R"({"path": "q", "id": 5})"));
  EXPECT_EQ(screen.Id, UIType::GamingUI);
  EXPECT_EQ(screen.Path, "q");
}

TEST(ConfigRows, KeysAreTestedInFieldOrder) {
  // Both keys are bad: the first one in the field list is reported.
  try {
    (void)cfg::LevelConfig(nlohmann::json::parse(R"({"path": 1, "sub_level": "0"})"));
    FAIL() << "expected TableError";
  } catch (const cfg::TableError& e) {
    EXPECT_EQ(e.kind(), cfg::TableError::Kind::Format);
    EXPECT_TRUE(e.table().empty()) << "a lone row belongs to no table yet";
    EXPECT_FALSE(e.row().has_value());
    // level is absent from the object, so it is the key reported, although path comes first in the
    // text.
    EXPECT_NE(e.detail().find("\"level\""), std::string::npos) << e.what();
  }
}

}  // namespace
