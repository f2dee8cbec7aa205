/*
 * Drives the tables module over JSON files written to a test asset folder and checks when its
 * tables appear, and when they do not. Some tests step the module's load routine by hand, where a
 * TableError reaches the caller. Others start it through the module contract, where the error ends
 * up in the log. The loaded tables are shared static state, so a test that expects none depends on
 * an earlier load having been cleared.
 */
#include "data/config/tables_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton/singleton_mono.h"
#include "data/config/table_error.h"
#include "data/config/tables.h"
#include "engine/core/reset_hooks.h"
#include "engine/core/routine_handle.h"
#include "engine/scene/asset_test_fixture.h"
#include "engine/scene/resources.h"

namespace {

using GameLib::TablesModule;
using GameLib::UIType;
using Kind = cfg::TableError::Kind;

// Reaches the module's own load routine, which the module contract wraps.
class OpenTablesModule : public TablesModule {
 public:
  using TablesModule::Load;
};

constexpr const char* kScreens = R"([{"id": 3, "path": "ui/StartMenuUI"}, {"id": 4, "path": "ui/HallUI"}])";
constexpr const char* kLevels = R"([{"level": 0, "sub_level": 0, "path": "levels/level0"}])";

// Supplies the table files and a way to run the load routine to its end without frames.
class TablesModuleTest : public scenetest::AssetTest {
 protected:
  // The loader asks for these as "GameDatas/uiconfigs" and "GameDatas/levelconfigs", relative to
  // the Resources folder and without the extension.
  void WriteTables(const std::string& screens, const std::string& levels) {
    WriteAsset("Resources/GameDatas/uiconfigs.json", screens);
    WriteAsset("Resources/GameDatas/levelconfigs.json", levels);
  }

  // Runs the module's own load routine to its end and returns the error it raised, if any.
  std::optional<cfg::TableError> RunOwnLoad() {
    // The module lives only for this call, yet the tables it loads are still there afterwards,
    // because they are reached through the class and not through the instance.
    OpenTablesModule module;
    eng::RoutinePtr loading = module.Load();
    try {
      // Each MoveNext runs the routine up to its next yield, and an error raised in the body comes
      // out of this call.
      while (loading->MoveNext()) {
      }
    } catch (const cfg::TableError& e) {
      return e;
    }
    return std::nullopt;
  }
};

TEST_F(TablesModuleTest, FirstStepBuildsTheTablesAndYieldsNothingSecondStepEnds) {
  WriteTables(kScreens, kLevels);
  EXPECT_EQ(TablesModule::Tables(), nullptr);

  OpenTablesModule module;
  eng::RoutinePtr loading = module.Load();
  EXPECT_EQ(TablesModule::Tables(), nullptr) << "nothing runs before the first advance";
  ASSERT_TRUE(loading->MoveNext());
  // The yielded value is empty, so the routine asks for no particular wait; by then the tables can
  // already be used.
  EXPECT_TRUE(loading->Current().IsNone());
  const cfg::Tables* tables = TablesModule::Tables();
  ASSERT_NE(tables, nullptr);
  EXPECT_EQ(tables->UIConfigs()[UIType::HallUI].Path, "ui/HallUI");
  EXPECT_EQ(tables->LevelConfigs().Get(0, 0)->Path, "levels/level0");
  EXPECT_FALSE(loading->MoveNext());
  // The pointer is unchanged, so the second step only ends the routine and does not build the
  // tables again.
  EXPECT_EQ(TablesModule::Tables(), tables);
}

TEST_F(TablesModuleTest, StartUpThroughTheModuleContractMakesItReady) {
  WriteTables(kScreens, kLevels);
  TablesModule* module = TablesModule::Instance();
  // Going through the interface selects the contract's Load, the wrapped form that start-up uses,
  // instead of the module's own routine.
  GameLib::IModule& contract = *module;
  eng::RoutineHandle handle = GameToolManager::Instance()->StartRoutine(contract.Load());
  ASSERT_TRUE(RunUntil([&] { return !handle.IsRunning(); }, 10));
  // Readiness is checked on this path because here the whole contract has run, not only the
  // module's own loading.
  EXPECT_TRUE(module->IsReady());
  ASSERT_NE(TablesModule::Tables(), nullptr);
  EXPECT_EQ(TablesModule::Tables()->UIConfigs().DataList().size(), 2u);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(TablesModuleTest, TheResetHooksForgetTheTables) {
  WriteTables(kScreens, kLevels);
  ASSERT_FALSE(RunOwnLoad().has_value());
  ASSERT_NE(TablesModule::Tables(), nullptr);
  // The hooks clear the static pointer, so tables from one run do not leak into the next. Pointers
  // taken from Tables() earlier must not be used after this.
  eng::RunResetHooks();
  EXPECT_EQ(TablesModule::Tables(), nullptr);
}

TEST_F(TablesModuleTest, TheScreenTableIsReadBeforeTheLevelTable) {
  std::vector<std::string> asked;
  // Tables takes the function that supplies each table's JSON, so the order of requests can be
  // recorded without files. An empty array is a valid table for both parsers.
  const cfg::Tables tables([&](const std::string& name) {
    asked.push_back(name);
    return nlohmann::json::array();
  });
  EXPECT_EQ(asked, (std::vector<std::string>{"uiconfigs", "levelconfigs"}));

  asked.clear();
  // An object is a wrong root, so the constructor throws while handling the first table and never
  // asks for the second.
  EXPECT_THROW(cfg::Tables([&](const std::string& name) {
                 asked.push_back(name);
                 return nlohmann::json::object();
               }),
               cfg::TableError);
  EXPECT_EQ(asked, std::vector<std::string>{"uiconfigs"}) << "a bad screen table stops before the level table";
}

TEST_F(TablesModuleTest, AFaultyTableIsAnErrorNamingItAndLeavesNoTables) {
  struct Case {
    const char* name;
    const char* screens;  // null: no file
    const char* levels;
    Kind kind;
    const char* table;
  };
  const std::vector<Case> cases = {
      {"screen table missing", nullptr, kLevels, Kind::Missing, "uiconfigs"},
      {"level table missing", kScreens, nullptr, Kind::Missing, "levelconfigs"},
      {"screen table not JSON", "<ui/>", kLevels, Kind::NotJson, "uiconfigs"},
      {"level table not JSON", kScreens, "[{]", Kind::NotJson, "levelconfigs"},
      {"level table root not an array", kScreens, R"({"levels": []})", Kind::Format, "levelconfigs"},
      {"screen row of the wrong kind", R"([{"id": "1", "path": "a"}])", kLevels, Kind::Format, "uiconfigs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Resources::ResetForTests();  // built-in resources are cached by name
    // Files of the previous case must go, or a null entry would find the old table instead of a
    // missing one.
    std::filesystem::remove_all(assetRoot() / "Resources");
    if (c.screens) WriteAsset("Resources/GameDatas/uiconfigs.json", c.screens);
    if (c.levels) WriteAsset("Resources/GameDatas/levelconfigs.json", c.levels);

    const std::optional<cfg::TableError> error = RunOwnLoad();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), c.kind) << error->what();
    EXPECT_EQ(error->table(), c.table);
    EXPECT_NE(std::string(error->what()).find(std::string("'") + c.table + "'"), std::string::npos)
        << error->what();
    // In the cases where only the level table is faulty, the screen table was good, yet nothing is
    // published. The tables become visible together or not at all.
    EXPECT_EQ(TablesModule::Tables(), nullptr);
  }
}

TEST_F(TablesModuleTest, AMissingTableIsLoggedWhenStartUpRunsTheModule) {
  WriteAsset("Resources/GameDatas/uiconfigs.json", kScreens);
  TablesModule* module = TablesModule::Instance();
  GameLib::IModule& contract = *module;
  eng::RoutineHandle handle = GameToolManager::Instance()->StartRoutine(contract.Load());
  // The load fails inside a started routine, so no exception reaches the test. The failure shows
  // only in the log and in the module staying not ready.
  RunFrames(3);
  EXPECT_FALSE(module->IsReady());
  EXPECT_EQ(TablesModule::Tables(), nullptr);
  EXPECT_TRUE(Logged("config table 'levelconfigs'")) << ::testing::PrintToString(Errors());
  // The message also holds the resource path that was asked for, which tells a maintainer where
  // the file was expected.
  EXPECT_TRUE(Logged("GameDatas/levelconfigs"));
}

}  // namespace
