/*
 * Adds up step time while the condition holds and compares it with the limit.
 */
#include "player/late_transition.h"

#include "engine/core/time.h"

bool LateTransition::ShouldTransition() {
  if (condition()) {
    currentTimer += eng::Time::fixedDeltaTime();
  } else {
    currentTimer = 0.0f;
  }
  return currentTimer > deadLine;
}
