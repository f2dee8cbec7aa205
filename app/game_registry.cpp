// Registers the engine's and the game's component types, configuration types and callable methods.
#include "bt/bt_types.h"
#include "core/core_types.h"
#include "data/data_types.h"
#include "engine/engine_types.h"
#include "flow/flow_types.h"
#include "input/input_types.h"
#include "light/light_types.h"
#include "player/player_types.h"
#include "ui/ui_types.h"
#include "util/util_types.h"

namespace lumenfold {

void RegisterGameTypes() {
  eng::RegisterEngineTypes();
  GameLib::RegisterCoreTypes();
  GameLib::RegisterUtilTypes();
  GameLib::RegisterDataTypes();
  PolygonNs::RegisterLightTypes();
  GameLib::UI::RegisterUITypes();
  InputNs::RegisterInputTypes();
  RegisterPlayerTypes();
  RegisterFlowTypes();
  GameLib::BT::RegisterBehaviourTreeTypes();
}

}  // namespace lumenfold
