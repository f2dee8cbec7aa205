/*
 * Forwards a component's name, transform and active state to its GameObject, and hands enabling
 * and routines to the World that object belongs to.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace eng {

Transform* Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }
void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }

bool Component::isActiveAndEnabled() const { return gameObject_->activeInHierarchy(); }

// The states are shared pointers, so another owner may keep one past this point; marking it
// finished and emptying its stack ends the routine now.
Behaviour::~Behaviour() {
  for (auto& state : routines_) {
    state->finished = true;
    state->stack.clear();
  }
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the World is told, so isActiveAndEnabled() already gives the new value during
  // that call.
  enabled_ = enabled;
  World& world = gameObject()->world();
  if (enabled) {
    world.EnableBehaviour(this);
  } else {
    world.DisableComponent(this);
  }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return StartRoutine(std::make_shared<Routine>(std::move(routine)));
}

RoutineHandle Behaviour::StartRoutine(RoutinePtr routine) {
  return gameObject()->world().StartRoutine(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { gameObject()->world().StopRoutine(handle); }

void Behaviour::StopAllRoutines() { gameObject()->world().StopRoutinesOf(this); }

}  // namespace eng
