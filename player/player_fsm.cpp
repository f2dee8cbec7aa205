#include "player/player_fsm.h"

#include <utility>

#include "engine/fsm/transition.h"
#include "player/late_transition.h"

void PlayerFSM::AddState(PlayerStateEnum id, std::unique_ptr<PlayerState> state) {
  PlayerState* raw = state.get();
  StateMachine::AddState(id, std::move(state));
  states_.push_back(raw);
}

void PlayerFSM::AddTransition(std::unique_ptr<Transition> transition) {
  const Transition* raw = transition.get();
  StateMachine::AddTransition(std::move(transition));
  direct_[raw->from].push_back(raw);
}

void PlayerFSM::AddTransitionFromAny(std::unique_ptr<Transition> transition) {
  const Transition* raw = transition.get();
  StateMachine::AddTransitionFromAny(std::move(transition));
  fromAny_.push_back(raw);
}

void PlayerFSM::OnFrameUpdate() { ActivePlayerState().OnFrameUpdate(); }

PlayerStateEnum PlayerFSM::TransitionTargetNow(PlayerStateEnum fallback) const {
  const PlayerStateEnum active = ActiveStateId();
  if (const auto own = direct_.find(active); own != direct_.end()) {
    for (const Transition* transition : own->second) {
      if (ConditionHoldsNow(*transition)) return transition->to;
    }
  }
  for (const Transition* transition : fromAny_) {
    if (transition->to != active && ConditionHoldsNow(*transition)) return transition->to;
  }
  return fallback;
}

bool PlayerFSM::ConditionHoldsNow(const Transition& transition) {
  if (const auto* late = dynamic_cast<const LateTransition*>(&transition)) return late->condition();
  if (const auto* plain = dynamic_cast<const eng::fsm::Transition<PlayerStateEnum>*>(&transition)) {
    return !plain->condition || plain->condition();
  }
  // A transition of another kind may keep state in its test; only the two kinds above are safe to ask.
  return false;
}

void PlayerFSM::RemoveListeners() {
  for (PlayerState* state : states_) state->RemoveListeners();
}
