// Registers the game's component types, configuration types and callable methods with the engine.
#include "core/core_types.h"
#include "data/data_types.h"

namespace lumenfold {

void RegisterGameTypes() {
  GameLib::RegisterCoreTypes();
  GameLib::RegisterDataTypes();
}

}  // namespace lumenfold
