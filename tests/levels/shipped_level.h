#pragma once
// The shipped levels entered as the game enters them: the level content copied from the build's asset folder beside
// the flow test bed's probe screens, the level table as shipped, the tables, screens and input modules loaded.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

  PlayerController* player() const { return PlayerController::Instance(); }
};

}  // namespace leveltest
