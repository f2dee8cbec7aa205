#pragma once
// What a state or a nested machine sees of the machine that holds it.

namespace eng::fsm {

template <class TStateId>
class IStateMachine {
 public:
  virtual ~IStateMachine() = default;

  virtual void RequestStateChange(TStateId id, bool forceInstantly = false) = 0;
  // A state that needs exit time calls this once it may be left; the pending change, if any, happens inside.
  virtual void StateCanExit() = 0;
  virtual bool HasPendingTransition() const = 0;
};

}  // namespace eng::fsm
