#pragma once
// Enums declared beside the table definitions. The screen kind is the game's own, under the tables' name too.
#include <cstdint>

#include "data/config/ui_type.h"

namespace cfg {

using UIType = GameLib::UIType;

namespace item {
enum class EQuality : std::int32_t { WHITE = 1, BLUE = 2, PURPLE = 3, RED = 4 };
}  // namespace item

namespace test {
// Flags: READ_WRITE is WRITE | READ.
enum class AccessFlag : std::int32_t { WRITE = 1, READ = 2, TRUNCATE = 4, NEW = 8, READ_WRITE = 3 };
}  // namespace test

}  // namespace cfg
