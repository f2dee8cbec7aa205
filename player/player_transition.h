/*
 * Hands the condition, both actions and the force flag unchanged to the library's transition and
 * adds just the controller pointer.
 */
#pragma once
// A function-built transition that knows the player it belongs to.
#include <utility>

#include "engine/fsm/transition.h"
#include "player/player_state_enum.h"

class PlayerController;

class PlayerTransition : public eng::fsm::Transition<PlayerStateEnum> {
 public:
  // The callables are taken by value and moved into the base; omitted actions stay empty.
  PlayerTransition(PlayerController* controller, PlayerStateEnum from, PlayerStateEnum to, Condition condition,
                   Action onTransition = {}, Action afterTransition = {}, bool forceInstantly = false)
      : eng::fsm::Transition<PlayerStateEnum>(from, to, std::move(condition), std::move(onTransition),
                                              std::move(afterTransition), forceInstantly),
        PlayerCTRL(controller) {}

  // Not owned: nothing here deletes it.
  PlayerController* PlayerCTRL;
};
