// The whole game played for a long time by a random player (keys, gamepad, clicks and taps on whatever is on
// screen), from the start menu through whatever it reaches: no error a player could cause, and memory flat once
// warmed up. The suite runs a short soak; scripts/soak sets LUMENFOLD_SOAK_FRAMES for the long one.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count of the bytes the program holds (GCC 12 ships no header declaring it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "ClientArchive.pb.h"
#include "app/random_player.h"
#include "data/archive/archive_container.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/scene/scene_loader.h"
#include "flow/level/level_stage_director.h"
#include "flow/screens/screens_fixture.h"
#include "support/headless_fixture.h"
#include "ui/manager/ui_manager.h"

namespace {

long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// The memory that must stay flat. Under AddressSanitizer the resident size is mostly the sanitizer's own bookkeeping
// (a quarantine of freed blocks that fills up to 256 MB, the stacks of every allocation), so there it is the game's
// live heap as the sanitizer counts it.
long GameKilobytes() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
  return ResidentKilobytes();
#endif
}

int SoakFrames() {
  const char* frames = std::getenv("LUMENFOLD_SOAK_FRAMES");
  return frames != nullptr ? std::atoi(frames) : 5000;
}

constexpr int kFramesPerSession = 2500;

class Soak : public testsupport::HeadlessTest {
 protected:
  // A save with every level open, so the hall's tiles lead the random player into all of them.
  void UnlockEveryLevel() const {
    ArchiveNs::LevelArchive level;
    level.set_unlocklevelindex(4);
    const std::vector<ArchiveNs::ArchiveEntry> entries = {
        {ArchiveNs::LevelArchive::descriptor()->full_name(), level.SerializeAsString()}};
    eng::Files::ReplaceAllBytes(dataFolder() / "UserSave", ArchiveNs::WriteArchiveContainer(entries));
  }
};

TEST_F(Soak, RandomPlayWandersThroughMenusAndLevelsWithoutErrorsAndWithFlatMemory) {
  const int frames = SoakFrames();
  // The long run measures from frame 10,000; the short one from its half way.
  const int warmUp = std::min(10000, frames / 2);
  UnlockEveryLevel();
  eng::Screen::SetSize(1280, 720);
  ASSERT_TRUE(eng::SceneLoader::LoadStartScene());
  std::uint32_t seed = 20;
  auto player = std::make_unique<lumenfold::RandomPlayer>(seed);

  std::set<int> levelsEntered;
  std::set<GameLib::UIType> screensSeen;
  long warmMemory = 0;
  long warmResident = 0;
  for (int frame = 0; frame < frames; ++frame) {
    // A level has no way back but its goal, which dice do not reach: the player quits and starts the game again.
    if (frame > 0 && frame % kFramesPerSession == 0) {
      player.reset();
      Restart();
      ASSERT_TRUE(eng::SceneLoader::LoadStartScene());
      player = std::make_unique<lumenfold::RandomPlayer>(++seed);
    }
    player->Act(world());
    RunFrames(1);
    if (LevelNs::LevelStageDirector::Current() != nullptr) levelsEntered.insert(LevelNs::LevelStageDirector::LevelIndex());
    screensSeen.insert(GameLib::UIManager::Instance()->GetCurrentMainStack());
    if (frame + 1 == warmUp) {
      warmMemory = GameKilobytes();
      warmResident = ResidentKilobytes();
    }
    if (!flowtest::FadeRefusalsAside(Errors()).empty()) break;
  }
  const long endMemory = GameKilobytes();
  const long endResident = ResidentKilobytes();

  EXPECT_TRUE(flowtest::FadeRefusalsAside(Errors()).empty()) << testing::PrintToString(Errors());
  EXPECT_GE(levelsEntered.size(), 2u) << "the random player entered too few levels";
  EXPECT_GE(screensSeen.size(), 3u);
  EXPECT_LE(endMemory, warmMemory + warmMemory / 20)
      << warmMemory << " kB at frame " << warmUp << ", " << endMemory << " kB at the end";
  std::printf("soak: %d frames, levels entered %zu, main screens seen %zu; at frame %d and at the end: "
              "measured %ld and %ld kB, resident %ld and %ld kB\n",
              frames, levelsEntered.size(), screensSeen.size(), warmUp, warmMemory, endMemory, warmResident,
              endResident);
}

}  // namespace
