#pragma once
// The base of every state. The machine sets `name` and `fsm` when the state is added.
#include <string>

#include "engine/fsm/state_id_text.h"
#include "engine/fsm/state_machine_interface.h"

namespace eng::fsm {

template <class TStateId>
class StateBase {
 public:
  // needsExitTime: requests that are not forced wait until the state calls fsm->StateCanExit().
  // isGhostState: the state's own transitions are tried as soon as it is entered.
  explicit StateBase(bool needsExitTime = false, bool isGhostState = false)
      : needsExitTime(needsExitTime), isGhostState(isGhostState) {}
  virtual ~StateBase() = default;

  StateBase(const StateBase&) = delete;
  StateBase& operator=(const StateBase&) = delete;

  // Runs once, when the state is added to its machine.
  virtual void Init() {}
  virtual void OnEnter() {}
  virtual void OnLogic() {}
  virtual void OnExit() {}
  // A change is now pending and waits for this state to allow it.
  virtual void OnExitRequest() {}
  virtual std::string GetActiveHierarchyPath() const { return StateIdText(name); }

  bool needsExitTime;
  bool isGhostState;
  TStateId name{};
  IStateMachine<TStateId>* fsm = nullptr;
};

}  // namespace eng::fsm
