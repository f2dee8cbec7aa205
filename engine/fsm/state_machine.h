#pragma once
// A hierarchical state machine. It is itself a state (over TOwnId, its id in a parent machine), so a
// machine added to another runs its own active state while the parent has it active.
//
// Ids need `<` and `==` (enums and strings do). Transitions are tried in the order they were added:
// first the active state's own, then those from any state; the first that holds wins and later
// conditions are not evaluated in that step, which matters for transitions that keep timers.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/fsm/fsm_errors.h"
#include "engine/fsm/state_base.h"
#include "engine/fsm/state_id_text.h"
#include "engine/fsm/state_machine_interface.h"
#include "engine/fsm/transition_base.h"

namespace eng::fsm {

template <class TStateId, class TOwnId = TStateId>
class StateMachine : public StateBase<TOwnId>, public IStateMachine<TStateId> {
 public:
  using State = StateBase<TStateId>;
  using Transition = TransitionBase<TStateId>;

  explicit StateMachine(bool needsExitTime = false, bool isGhostState = false)
      : StateBase<TOwnId>(needsExitTime, isGhostState) {}

  // The first state added is the start state until SetStartState says otherwise.
  void AddState(TStateId id, std::unique_ptr<State> state) {
    if (!state) throw std::invalid_argument(fmt::format("State {} is null", StateIdText(id)));
    Bundle& bundle = bundles_[id];
    if (bundle.state) throw FsmError(fmt::format("The state machine already has a state {}", StateIdText(id)));
    state->name = id;
    state->fsm = this;
    bundle.state = std::move(state);
    if (!startId_) startId_ = id;
    bundle.state->Init();
  }

  // The `from` state may be added before or after its transitions.
  void AddTransition(std::unique_ptr<Transition> transition) {
    if (!transition) throw std::invalid_argument("Transition is null");
    const TStateId from = transition->from;
    bundles_[from].transitions.push_back(std::move(transition));
  }

  // `from` is ignored; the transition is skipped while its target is the active state.
  void AddTransitionFromAny(std::unique_ptr<Transition> transition) {
    if (!transition) throw std::invalid_argument("Transition is null");
    fromAny_.push_back(std::move(transition));
  }

  void SetStartState(TStateId id) { startId_ = id; }

  // A root machine starts here; a nested one starts each time its parent enters it.
  void Init() override {
    if (this->fsm == nullptr) OnEnter();
  }

  void OnEnter() override {
    if (!startId_) throw FsmError("The state machine has no state to start in");
    pending_.reset();
    ChangeState(*startId_, nullptr);
    for (std::size_t i = 0; i < fromAny_.size(); ++i) fromAny_[i]->OnEnter();
  }

  void OnLogic() override {
    ActiveBundle("run its logic");
    if (!TryDirectTransitions()) TryTransitionsFromAny();
    ActiveBundle("run its logic").state->OnLogic();
  }

  void OnExit() override {
    pending_.reset();
    if (!active_) return;
    active_->state->OnExit();
    active_ = nullptr;
  }

  // A root machine has no name of its own, so its path starts at its active state: "Parent/Child".
  std::string GetActiveHierarchyPath() const override {
    std::string active = active_ ? active_->state->GetActiveHierarchyPath() : std::string();
    if (this->fsm == nullptr) return active;
    std::string own = StateIdText(this->name);
    return active_ ? own + "/" + active : own;
  }

  void RequestStateChange(TStateId id, bool forceInstantly = false) override { Request(id, forceInstantly, nullptr); }

  void StateCanExit() override {
    if (!pending_) return;
    const Pending change = *pending_;
    pending_.reset();
    ChangeState(change.target, change.via);
  }

  bool HasPendingTransition() const override { return pending_.has_value(); }

  State& ActiveState() const { return *ActiveBundle("read its active state").state; }
  TStateId ActiveStateId() const { return ActiveState().name; }
  std::string ActiveStateName() const { return StateIdText(ActiveStateId()); }

  // The one table of states and transitions, for machines that read it (derived machines keep no copy).
  // The direct transitions of `from` in the order added; empty when it has none.
  const std::vector<std::unique_ptr<Transition>>& TransitionsFrom(TStateId from) const {
    static const std::vector<std::unique_ptr<Transition>> none;
    const auto found = bundles_.find(from);
    return found == bundles_.end() ? none : found->second.transitions;
  }
  const std::vector<std::unique_ptr<Transition>>& TransitionsFromAny() const { return fromAny_; }
  // Every state, by id.
  template <class F>
  void ForEachState(F&& visit) const {
    for (const auto& [id, bundle] : bundles_) {
      if (bundle.state) visit(*bundle.state);
    }
  }

 private:
  // A state and the transitions leaving it; either may be added first.
  struct Bundle {
    std::unique_ptr<State> state;
    std::vector<std::unique_ptr<Transition>> transitions;
  };

  struct Pending {
    TStateId target;
    Transition* via;  // null for a request from outside; owned by this machine otherwise
  };

  Bundle& ActiveBundle(const char* action) const {
    if (!active_) {
      throw NotInitializedError(fmt::format("The state machine cannot {}: it is not initialised", action));
    }
    return *active_;
  }

  void Request(TStateId id, bool forceInstantly, Transition* via) {
    if (!active_) {
      throw NotInitializedError(
          fmt::format("The state machine cannot change to {}: it is not initialised", StateIdText(id)));
    }
    State& active = *active_->state;
    if (forceInstantly || !active.needsExitTime) {
      pending_.reset();
      ChangeState(id, via);
      return;
    }
    pending_ = Pending{id, via};
    active.OnExitRequest();
  }

  void ChangeState(TStateId id, Transition* via) {
    // Looked up first, so a bad id leaves the active state running.
    auto found = bundles_.find(id);
    if (found == bundles_.end() || !found->second.state) {
      throw StateNotFoundError(fmt::format("The state machine has no state {}", StateIdText(id)));
    }
    Bundle& target = found->second;
    if (via) via->BeforeTransition();
    if (active_) active_->state->OnExit();
    active_ = &target;
    target.state->OnEnter();
    for (std::size_t i = 0; i < target.transitions.size(); ++i) target.transitions[i]->OnEnter();
    if (via) via->AfterTransition();
    if (target.state->isGhostState && active_ == &target) TryDirectTransitions();
  }

  // Returns whether a transition held; the step stops at it even when the change has to wait.
  bool TryDirectTransitions() {
    std::vector<std::unique_ptr<Transition>>& transitions = active_->transitions;
    for (std::size_t i = 0; i < transitions.size(); ++i) {
      Transition& transition = *transitions[i];
      if (transition.ShouldTransition()) {
        Request(transition.to, transition.forceInstantly, &transition);
        return true;
      }
    }
    return false;
  }

  void TryTransitionsFromAny() {
    for (std::size_t i = 0; i < fromAny_.size(); ++i) {
      Transition& transition = *fromAny_[i];
      if (transition.to == active_->state->name) continue;
      if (transition.ShouldTransition()) {
        Request(transition.to, transition.forceInstantly, &transition);
        return;
      }
    }
  }

  std::map<TStateId, Bundle> bundles_;
  std::vector<std::unique_ptr<Transition>> fromAny_;
  std::optional<TStateId> startId_;
  Bundle* active_ = nullptr;
  std::optional<Pending> pending_;
};

}  // namespace eng::fsm
