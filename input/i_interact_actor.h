#pragma once
// Whatever the interaction manager tests against the interactables' boxes. Implemented by an engine object, which
// the manager holds weakly.
#include "engine/core/math/vector3.h"

namespace InputNs {

class IInteractActor {
 public:
  virtual ~IInteractActor() = default;
  // World space.
  virtual eng::Vector3 Position() const = 0;
};

}  // namespace InputNs
