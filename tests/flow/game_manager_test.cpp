/*
 * Starts the game through its manager over a small set of written assets, then follows it to the
 * start menu and back there from a level. Once the manager exists, running frames loads the
 * tables, UI and input modules, and the tests wait for all three before they look at the result.
 * Further cases cover stored volumes reaching an audio manager that woke first, and a start menu
 * that has no row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/config/tables_module.h"
#include "engine/core/preferences.h"
#include "engine/scene/asset_loader.h"
#include "flow/flow_level.h"
#include "flow/game_manager.h"
#include "flow/level/level_flow_gate.h"
#include "input/input_manager.h"
#include "ClientArchive.pb.h"
#include "data/archive/archive_manager.h"
#include "engine/core/reset_hooks.h"
#include "ui/audio/audio_manager.h"

namespace flowtest {
namespace {

using GameLib::IModule;
using LevelNs::LevelStageDirector;

// The parameter belongs to the TEST_P alone. The TEST_F cases share this fixture but have no
// parameter, so they must pass popUI themselves and not call GetParam().
class GameStartUp : public FlowTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The start scene's game manager, brought up over the assets as written.
  GameManager* StartGame(bool popUI) {
    WriteLevelAssets({0});
    auto* manager = eng::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Set after the component is added but before a frame runs, so the manager may not rely on
    // popUI while it is being added.
    manager->popUI = popUI;
    return manager;
  }
  static bool ModulesReady() {
    return GameLib::TablesModule::Instance()->IsReady() && GameLib::UIManager::Instance()->IsReady() &&
           InputNs::InputManager::Instance()->IsReady();
  }
};

TEST_P(GameStartUp, LoadsTheModulesInOrderAndOpensTheStartMenuOnlyWhenAsked) {
  const bool popUI = GetParam();
  eng::PlayerPrefs::SetString(eng::AssetLoader::kRuntimeDataPathKey, "/stale/path");
  // An unrelated key beside the stale one: start-up must delete the path and leave this, so wiping
  // all preferences would fail the test.
  eng::PlayerPrefs::SetInt("kept", 3);
  GameManager* manager = StartGame(popUI);
  RunFrames(1);
  EXPECT_FALSE(eng::PlayerPrefs::HasKey(eng::AssetLoader::kRuntimeDataPathKey)) << "deleted when the game starts";
  EXPECT_EQ(eng::PlayerPrefs::GetInt("kept"), 3);

  ASSERT_TRUE(RunUntil([&] { return ModulesReady(); }, 100));
  const std::vector<IModule*> expected = {GameLib::TablesModule::Instance(), GameLib::UIManager::Instance(),
                                          InputNs::InputManager::Instance()};
  EXPECT_EQ(manager->initialModules, expected);
  ASSERT_NE(GameLib::TablesModule::Tables(), nullptr);
  // Gives the menu time to open after the modules are ready; with popUI cleared, the same frames
  // show that it does not open late.
  RunFrames(10);
  EXPECT_EQ(ui().GetCurrentMainStack(), popUI ? UIType::StartMenuUI : UIType::None);
  EXPECT_EQ(ScreenObject(UIType::StartMenuUI) != nullptr, popUI);
  // The start menu's own show case asks the fade back with no fade running, which the fade refuses and logs.
  for (const std::string& error : Errors()) EXPECT_EQ(error, "cant fade out");
}

INSTANTIATE_TEST_SUITE_P(StartMenuOption, GameStartUp, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Set" : "Cleared"; });

TEST_F(GameStartUp, TheSceneAudioManagerTakesTheStoredVolumesOnceTheSaveFileIsRead) {
  StartArchive();
  auto settings = std::make_shared<ArchiveNs::GameSettings>();
  settings->set_musicvolume(100);  // stored as 100 minus the volume: music muted
  // A stored 60 is read back as a volume of 40. The total volume is left unset, so its stored
  // value is 0 and it reads 100.
  settings->set_effectvolume(60);
  ASSERT_TRUE(ArchiveNs::ArchiveManager::SaveData(settings));
  eng::RunResetHooks();  // a new run over the same data folder

  // Made before the game manager, so it wakes with default volumes. The stored ones have to be
  // handed to it later, once the archive has been read.
  auto* audio = eng::GameObject::Create("Audio")->AddComponent<AudioNs::AudioManager>();
  using Volume = AudioNs::AudioManager::VolumeType;
  EXPECT_EQ(audio->GetVolume(Volume::Music), 100) << "woken before the file is read";
  StartGame(false);
  ASSERT_TRUE(RunUntil([&] { return ModulesReady(); }, 100));
  EXPECT_EQ(audio->GetVolume(Volume::Total), 100);
  EXPECT_EQ(audio->GetVolume(Volume::Music), 0);
  EXPECT_EQ(audio->GetVolume(Volume::Effect), 40);
}

TEST_F(GameStartUp, AStartMenuWithoutARowIsLoggedNotACrash) {
  // Must come before StartGame(), which writes the UI assets from these addresses.
  screenAddresses.erase(UIType::StartMenuUI);
  StartGame(true);
  ASSERT_TRUE(RunUntil([&] { return ModulesReady(); }, 100));
  RunFrames(10);
  EXPECT_FALSE(Errors().empty());
  EXPECT_EQ(ScreenObject(UIType::StartMenuUI), nullptr);
}

TEST_F(GameStartUp, ReturnToTitleReleasesTheScreensAndTheLevelAndOpensTheStartMenu) {
  GameManager* manager = StartGame(true);
  ASSERT_TRUE(RunUntil([&] { return ModulesReady(); }, 100));
  RunFrames(10);
  ASSERT_NO_FATAL_FAILURE(EnterAndSettle(0));
  ASSERT_NE(LevelStageDirector::Current(), nullptr);
  // A Ref turns false when its object is destroyed, so it can still be tested after the level is
  // gone; a plain pointer would dangle.
  const eng::Ref<eng::GameObject> level(LevelStageDirector::Current()->gameObject());

  manager->ReturnToTitle();
  // ReturnToTitle() holds the flow gate from the moment it is called, so an entry asked for in the
  // same frame is dropped and logged, not queued.
  LevelStageDirector::EnterLevel(0);
  EXPECT_TRUE(Logged("EnterLevel 0: another level change is under way; dropped"));
  ASSERT_TRUE(RunUntil([&] { return !LevelNs::LevelFlowGate::Busy(); }, 200));
  RunFrames(1);
  EXPECT_FALSE(level) << "the level instance is released";
  EXPECT_EQ(LevelStageDirector::Current(), nullptr);
  EXPECT_EQ(ScreenObject(UIType::GamingUI), nullptr);
  EXPECT_EQ(ui().GetCurrentMainStack(), UIType::StartMenuUI);
  EXPECT_NE(ScreenObject(UIType::StartMenuUI), nullptr);
  // The index stays at 0 although no director is current, so it cannot be used to tell whether a
  // level is loaded.
  EXPECT_EQ(LevelStageDirector::LevelIndex(), 0);
}

}  // namespace
}  // namespace flowtest
