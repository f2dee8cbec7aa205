#pragma once
// The screen kinds: the key of the screen table and the closed list of the game's screens.
#include <cstdint>

namespace GameLib {

enum class UIType : std::int32_t {
  None = 0,
  FadeUI = 1,
  ChoiceUI = 2,
  StartMenuUI = 3,
  HallUI = 4,
  GamingUI = 5,
  LevelResultUI = 6,
  EndUI = 7,
  EndUIEarly = 8,
};

}  // namespace GameLib
