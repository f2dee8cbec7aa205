#pragma once
// Enums declared beside the table definitions. The rows key on GameLib::UIType; these mirror it or are unused.
#include <cstdint>

namespace cfg {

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

namespace item {
enum class EQuality : std::int32_t { WHITE = 1, BLUE = 2, PURPLE = 3, RED = 4 };
}  // namespace item

namespace test {
// Flags: READ_WRITE is WRITE | READ.
enum class AccessFlag : std::int32_t { WRITE = 1, READ = 2, TRUNCATE = 4, NEW = 8, READ_WRITE = 3 };
}  // namespace test

}  // namespace cfg
