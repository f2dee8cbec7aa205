#pragma once
// The player's movement machine: a flat machine over PlayerStateEnum whose states are all PlayerStates. Besides the
// library's logic step it runs the active state's frame update, and it can tell which state its transitions would
// choose right now without advancing any timer.
#include <map>
#include <memory>
#include <vector>

#include "engine/fsm/state_machine.h"
#include "player/player_state.h"
#include "player/player_state_enum.h"

class PlayerController;

class PlayerFSM : public eng::fsm::StateMachine<PlayerStateEnum> {
 public:
  explicit PlayerFSM(PlayerController* controller) : PlayerCTRL(controller) {}

  void AddState(PlayerStateEnum id, std::unique_ptr<PlayerState> state);
  void AddTransition(std::unique_ptr<Transition> transition);
  void AddTransitionFromAny(std::unique_ptr<Transition> transition);

  // The active state's frame update.
  void OnFrameUpdate();

  PlayerState& ActivePlayerState() const { return static_cast<PlayerState&>(ActiveState()); }

  // The target of the first transition whose condition holds now, in the order of a logic step (the active state's
  // own, then those from any state other than the active one). Delays are ignored and no timer moves. `fallback`
  // when none holds.
  PlayerStateEnum TransitionTargetNow(PlayerStateEnum fallback) const;

  // Every state drops its event-bus entries; the machine is about to go with its player.
  void RemoveListeners();

  PlayerController* PlayerCTRL;

 private:
  static bool ConditionHoldsNow(const Transition& transition);

  std::vector<PlayerState*> states_;
  std::map<PlayerStateEnum, std::vector<const Transition*>> direct_;
  std::vector<const Transition*> fromAny_;
};
