#pragma once
// The shipped levels entered as the game enters them: the level content copied from the build's asset folder beside
// the flow test bed's probe screens, the level table as shipped, the tables, screens and input modules loaded.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "flow/flow_level.h"
#include "levels/scripted_run.h"
#include "player/player_controller.h"

namespace leveltest {

inline constexpr int kShippedLevelCount = 5;

class ShippedLevelTest : public flowtest::FlowTest {
 protected:
  void SetUp() override;

  // The level file as shipped.
  static nlohmann::json LevelFile(int level);
  static std::filesystem::path ShippedRoot();

  // Holds the step's keys for its frames; false when a key name is unknown.
  bool Play(const RunStep& step);
  // Unless the current level's cut is current already, stands the player at its first checkpoint and gives the cut
  // time to take over and its camera to come to rest. False when the cut is not current then.
  bool StandInCut(int cut);

  // Saves what the screen shows under the test's data folder, and a copy in LUMENFOLD_SCREENSHOT_DIR when that is
  // set; the saved file, or an empty path when saving failed.
  std::filesystem::path Shoot(const std::string& fileName);

  // The object of the level's tree with this name, active or not.
  static eng::GameObject* FindInLevel(const eng::Transform& below, const std::string& name);

  PlayerController* player() const { return PlayerController::Instance(); }
};

}  // namespace leveltest
