// Level 0 played from the start menu: the tile clicked in the hall, a walk into the pit, the scripted run to the
// flag, the result screen back to the title, and a restart on the same data folder.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "e2e/playthrough.h"

namespace e2etest {
namespace {

TEST_F(Playthrough, LevelZeroPlayedFromTheStartMenuUnlocksLevelOneForTheNextStart) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  ASSERT_NO_FATAL_FAILURE(EnterLevelFromTheHall(0));
  // Right from the start into the pit before the ledge; behind the fade the player stands again at the level's
  // start, the only checkpoint it has touched.
  ASSERT_TRUE(leveltest::HoldKeys({"D"}));
  ASSERT_NO_FATAL_FAILURE(AwaitDeathAndRespawn("level 0's pit"));
  ASSERT_TRUE(leveltest::HoldKeys({}));
  ASSERT_NO_FATAL_FAILURE(AwaitStill([] { return true; }, "the respawn's fade over"));
  ExpectPlayerAt(*Director().StartPoint());
  EXPECT_EQ(player()->CurrentState(), PlayerStateEnum::Idle);

  ASSERT_NO_FATAL_FAILURE(WinLevel(0, Keyboard()));
  ASSERT_TRUE(Shown(UIType::LevelResultUI));
  const std::optional<ArchiveNs::LevelArchive> saved = SavedLevelArchive();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->unlocklevelindex(), 1);

  ASSERT_NO_FATAL_FAILURE(ClickNamed(UIType::LevelResultUI, "TitleButton"));
  ASSERT_NO_FATAL_FAILURE(AwaitMainScreen(UIType::StartMenuUI));
  EXPECT_EQ(LevelStageDirector::Current(), nullptr) << "the level is gone";
  EXPECT_FALSE(Shown(UIType::LevelResultUI));

  Restart();
  ASSERT_NO_FATAL_FAILURE(Boot());
  ASSERT_NO_FATAL_FAILURE(ClickNamed(UIType::StartMenuUI, "StartButton"));
  ASSERT_NO_FATAL_FAILURE(AwaitMainScreen(UIType::HallUI));
  const std::vector<ButtonElement*> tiles = LevelTiles();
  ASSERT_GE(tiles.size(), 3u);
  EXPECT_TRUE(tiles[0]->interactable());
  EXPECT_TRUE(tiles[1]->interactable()) << "level 1 is unlocked";
  EXPECT_FALSE(tiles[2]->interactable());
  EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(Errors());
}

}  // namespace
}  // namespace e2etest
