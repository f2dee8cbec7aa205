#pragma once
// A wait that ends once a callback has been called. The runner hands out a callback that runs the given one
// and then marks the runner triggered; TriggerRunner<> takes no arguments, TriggerRunner<T1..T4> pass theirs to
// the given callback.
#include <memory>

#include "engine/core/delegate.h"
#include "engine/core/routine.h"

namespace GameLib::Sequence {

template <class... A>
class TriggerRunner : public eng::CustomWait {
 public:
  using Action = eng::Delegate<A...>;

  explicit TriggerRunner(Action callback = Action()) : state_(std::make_shared<State>()) {
    // The handed-out callback may outlive the runner: it reaches the state only while the runner exists.
    std::weak_ptr<State> weak = state_;
    state_->triggeredEntry = Action(state_.get(), [weak](A...) {
      if (const std::shared_ptr<State> state = weak.lock()) Trigger(*state);
    });
    state_->action = callback + state_->triggeredEntry;
  }

  // Sets the flag and takes itself out of the stored action, which is left with the given callback alone. A
  // combined callback handed out earlier still reaches here when called again, which changes nothing more.
  void Triggered(A...) { Trigger(*state_); }

  bool KeepWaiting() override { return !state_->triggered; }

  explicit operator bool() const { return state_->triggered; }
  // The stored action: the combined callback until triggered, the given callback alone after.
  operator Action() const { return state_->action; }

 private:
  struct State {
    bool triggered = false;
    Action action;
    Action triggeredEntry;
  };

  static void Trigger(State& state) {
    state.triggered = true;
    state.action -= state.triggeredEntry;
  }

  std::shared_ptr<State> state_;
};

}  // namespace GameLib::Sequence
