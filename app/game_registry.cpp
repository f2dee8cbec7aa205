// Registers the engine's and the game's component types, configuration types and callable methods.
#include "core/core_types.h"
#include "engine/engine_types.h"
#include "input/input_types.h"

namespace lumenfold {

void RegisterGameTypes() {
  eng::RegisterEngineTypes();
  GameLib::RegisterCoreTypes();
  InputNs::RegisterInputTypes();
}

}  // namespace lumenfold
