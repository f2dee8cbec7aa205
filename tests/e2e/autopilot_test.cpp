// The game's self-play mode (what scripts/kill-test runs): from the start menu it wins the levels one after the
// other, each win saved, and reports what it read and what it won.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ClientArchive.pb.h"
#include "app/autopilot.h"
#include "data/archive/archive_manager.h"
#include "engine/core/time.h"
#include "engine/scene/scene_loader.h"
#include "flow/screens/screens_fixture.h"
#include "support/headless_fixture.h"

namespace {

using ::testing::HasSubstr;

class AutopilotTest : public testsupport::HeadlessTest {
 protected:
  static int SavedUnlock() {
    auto level = std::make_shared<ArchiveNs::LevelArchive>();
    EXPECT_TRUE(ArchiveNs::ArchiveManager::LoadData(level));
    return level->unlocklevelindex();
  }
};

TEST_F(AutopilotTest, WinsTheFirstLevelsInTurnAndSavesEachWin) {
  eng::Screen::SetSize(1280, 720);
  ASSERT_TRUE(eng::SceneLoader::LoadStartScene());
  lumenfold::Autopilot autopilot(std::filesystem::path(LUMENFOLD_TESTS_DIR) / "levels" / "runs");
  testing::internal::CaptureStdout();
  const bool won = RunUntil(
      [&] {
        autopilot.Act(world());
        return SavedUnlock() >= 2;
      },
      6000);
  const std::string reported = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(won) << reported;
  EXPECT_THAT(reported, HasSubstr("autopilot: save unlocks level 0\nautopilot: won level 0\n"));
  EXPECT_TRUE(flowtest::FadeRefusalsAside(Errors()).empty()) << testing::PrintToString(Errors());
}

}  // namespace
