// Registers the game's component types, configuration types and callable methods with the engine.
#include "core/core_types.h"
#include "light/light_types.h"

namespace lumenfold {

void RegisterGameTypes() {
  GameLib::RegisterCoreTypes();
  PolygonNs::RegisterLightTypes();
}

}  // namespace lumenfold
