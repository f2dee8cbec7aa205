#pragma once
// An interactable: an axis-aligned box that the interaction manager tests the actor against.
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace InputNs {

class IInteractActor;

class IInteractTarget {
 public:
  virtual ~IInteractTarget() = default;
  // The box centre, world space.
  virtual eng::Vector3 CheckPoint() const = 0;
  // The box's half width and half height.
  virtual eng::Vector2 CheckRange() const = 0;
  virtual void OnActorEnter(IInteractActor* actor) = 0;
  virtual void OnActorExit(IInteractActor* actor) = 0;
};

}  // namespace InputNs
