#include "engine/engine_types.h"

#include "engine/physics/physics_types.h"

namespace eng {

void RegisterEngineTypes() { RegisterPhysicsTypes(); }

}  // namespace eng
