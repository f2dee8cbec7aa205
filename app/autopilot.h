#pragma once
// The game playing itself the way a player who knows the levels would: from the start menu into the newest open
// level, its winning run replayed key by key, back to the title from the result screen, and round again. It reports
// on stdout what it read from the save at the first start menu and every level it saw won (the win's save is written
// by then), so a harness that kills the process at any moment knows what the save must hold.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/gesture_queue.h"

namespace eng {
class World;
}
namespace GameLib::UI {
class ButtonElement;
}

namespace lumenfold {

class Autopilot {
 public:
  // `runs` holds "level<i>.json" for each level: [{"keys": ["D"], "frames": 40}, ...].
  explicit Autopilot(std::filesystem::path runs);

  // Call before each frame.
  void Act(const eng::World& world);

 private:
  void Replay(std::int32_t level);
  void ClickButton(const eng::World& world, const std::string& name);
  // The hall's tile of the newest open level, turning the page first when it is on another.
  void ClickNewestLevel();
  void Click(const GameLib::UI::ButtonElement& button);

  std::filesystem::path runs_;
  GestureQueue gesture_;
  bool reportedSave_ = false;
  // The level whose run is under way or over, until its win is reported.
  std::optional<std::int32_t> playing_;
  // Frames left before a click may be repeated: a click the screen did not take (mid-fade) is retried.
  int patience_ = 0;
};

}  // namespace lumenfold
