#pragma once
// The player's movement states.
#include <cstdint>

enum class PlayerStateEnum : std::int32_t { Idle = 0, Walk = 1, Jump = 2, Fall = 3, Climb = 4, Dash = 5, Dead = 6 };
