#pragma once
// The base of the player's movement states. Entering and leaving a state raises PlayerFSMEvent with the state's id,
// the controller as sender; each state calls these base hooks as the last step of its own enter and exit.
#include "engine/fsm/state_base.h"
#include "player/player_state_enum.h"

class PlayerController;

class PlayerState : public eng::fsm::StateBase<PlayerStateEnum> {
 public:
  PlayerState(PlayerController* controller, bool needsExitTime, bool isGhostState)
      : eng::fsm::StateBase<PlayerStateEnum>(needsExitTime, isGhostState), PlayerCTRL(controller) {}

  void OnEnter() override;
  void OnExit() override;
  // Once per frame while active.
  virtual void OnFrameUpdate() {}
  // Drops whatever the state subscribed to on the event bus; its owner calls this before the state goes away.
  virtual void RemoveListeners() {}

  PlayerController* PlayerCTRL;

 protected:
  void StateCanExit() { fsm->StateCanExit(); }
};
