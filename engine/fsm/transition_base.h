#pragma once
// The base of every transition. Derived transitions that keep state between evaluations (timers,
// streaks) reset it in OnEnter, which runs each time the `from` state is entered, or once at the
// machine's start for a transition from any state.

namespace eng::fsm {

template <class TStateId>
class TransitionBase {
 public:
  TransitionBase(TStateId from, TStateId to, bool forceInstantly = false)
      : from(from), to(to), forceInstantly(forceInstantly) {}
  virtual ~TransitionBase() = default;

  TransitionBase(const TransitionBase&) = delete;
  TransitionBase& operator=(const TransitionBase&) = delete;

  virtual void OnEnter() {}
  virtual bool ShouldTransition() = 0;
  // Around the change this transition requested, when it actually happens (later, if it had to wait
  // for exit time): before the old state's OnExit, and after the new state and its transitions entered.
  virtual void BeforeTransition() {}
  virtual void AfterTransition() {}

  TStateId from;
  TStateId to;
  bool forceInstantly;
};

}  // namespace eng::fsm
