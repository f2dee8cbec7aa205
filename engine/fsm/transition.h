#pragma once
// A transition built from functions: a condition and optional actions around the change.
#include <functional>
#include <utility>

#include "engine/fsm/transition_base.h"

namespace eng::fsm {

template <class TStateId>
class Transition : public TransitionBase<TStateId> {
 public:
  using Condition = std::function<bool()>;
  using Action = std::function<void()>;

  // An empty condition always holds.
  Transition(TStateId from, TStateId to, Condition condition = {}, Action onTransition = {},
             Action afterTransition = {}, bool forceInstantly = false)
      : TransitionBase<TStateId>(from, to, forceInstantly),
        condition(std::move(condition)),
        onTransition(std::move(onTransition)),
        afterTransition(std::move(afterTransition)) {}

  bool ShouldTransition() override { return !condition || condition(); }
  void BeforeTransition() override {
    if (onTransition) onTransition();
  }
  void AfterTransition() override {
    if (afterTransition) afterTransition();
  }

  Condition condition;
  Action onTransition;
  Action afterTransition;
};

}  // namespace eng::fsm
