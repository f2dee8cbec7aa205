#pragma once
// Builds the player's movement machine with its seven states and their transitions, and starts it in Idle.
#include <memory>

#include "player/player_fsm.h"

class PlayerController;

std::unique_ptr<PlayerFSM> BuildPlayerFSM(PlayerController* controller);
