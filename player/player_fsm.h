#pragma once
// The player's movement machine: a flat machine over PlayerStateEnum. Besides the library's logic step it runs the
// active state's frame update, and it can tell which state its transitions would choose right now without
// advancing any timer. States and transitions are added through the library's own operations, so the machine reads
// the same table whether it is reached as a PlayerFSM or as a StateMachine.
#include "engine/fsm/state_machine.h"
#include "player/player_state.h"
#include "player/player_state_enum.h"

class PlayerController;

class PlayerFSM : public eng::fsm::StateMachine<PlayerStateEnum> {
 public:
  explicit PlayerFSM(PlayerController* controller) : PlayerCTRL(controller) {}

  // The active state's frame update; a state that is not a PlayerState has none.
  void OnFrameUpdate();

  // The target of the first transition whose condition holds now, in the order of a logic step (the active state's
  // own, then those from any state other than the active one). Delays are ignored and no timer moves. `fallback`
  // when none holds.
  PlayerStateEnum TransitionTargetNow(PlayerStateEnum fallback) const;

  // Every player state drops its event-bus entries; the machine is about to go with its player.
  void RemoveListeners();

  PlayerController* PlayerCTRL;

 private:
  static bool ConditionHoldsNow(const Transition& transition);
};
