/*
 * Passes frame updates and listener removal on to those states that are PlayerState, and finds the
 * next state by asking the transitions' conditions directly instead of running a logic step.
 */
#include "player/player_fsm.h"

#include "engine/fsm/transition.h"
#include "player/late_transition.h"

void PlayerFSM::OnFrameUpdate() {
  if (auto* state = dynamic_cast<PlayerState*>(&ActiveState())) state->OnFrameUpdate();
}

PlayerStateEnum PlayerFSM::TransitionTargetNow(PlayerStateEnum fallback) const {
  const PlayerStateEnum active = ActiveStateId();
  for (const auto& transition : TransitionsFrom(active)) {
    if (ConditionHoldsNow(*transition)) return transition->to;
  }
  for (const auto& transition : TransitionsFromAny()) {
    // A transition back into the active state is passed over: in Idle, the one to Idle cannot hide
    // a later one.
    if (transition->to != active && ConditionHoldsNow(*transition)) return transition->to;
  }
  return fallback;
}

bool PlayerFSM::ConditionHoldsNow(const Transition& transition) {
  // Asks the bare condition, so the delay is neither waited for nor started.
  if (const auto* late = dynamic_cast<const LateTransition*>(&transition)) return late->condition();
  if (const auto* plain = dynamic_cast<const eng::fsm::Transition<PlayerStateEnum>*>(&transition)) {
    return !plain->condition || plain->condition();
  }
  // A transition of another kind may keep state in its test; only the two kinds above are safe to ask.
  return false;
}

void PlayerFSM::RemoveListeners() {
  ForEachState([](State& state) {
    if (auto* player = dynamic_cast<PlayerState*>(&state)) player->RemoveListeners();
  });
}
