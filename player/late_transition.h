#pragma once
// A transition that holds only once its condition has held for longer than `deadLine` seconds of physics steps.
// The timer moves only when the transition is evaluated and is reset by a failed condition, so it counts
// consecutive evaluations.
#include <functional>
#include <utility>

#include "engine/fsm/transition_base.h"
#include "player/player_state_enum.h"

class LateTransition : public eng::fsm::TransitionBase<PlayerStateEnum> {
 public:
  LateTransition(PlayerStateEnum from, PlayerStateEnum to, float lateTime, std::function<bool()> condition,
                 bool forceInstantly = false)
      : eng::fsm::TransitionBase<PlayerStateEnum>(from, to, forceInstantly),
        deadLine(lateTime),
        condition(std::move(condition)) {}

  void OnEnter() override { currentTimer = 0.0f; }
  bool ShouldTransition() override;

  float deadLine;
  float currentTimer = 0.0f;
  std::function<bool()> condition;
};
