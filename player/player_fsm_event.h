#pragma once
// Raised by every movement state as it is entered or left; payload the state's PlayerStateEnum, sender the
// PlayerController.
#include <cstdint>

enum class PlayerFSMEvent : std::int32_t { OnStateEnter = 0, OnStateExit = 1 };
