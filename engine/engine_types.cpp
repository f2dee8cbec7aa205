/*
 * Gathers the registration of engine types in one call, which runs each subsystem's own function
 * in turn, from physics to camera.
 */
#include "engine/engine_types.h"

#include "engine/asset_kinds.h"
#include "engine/camera/camera_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/tween/tween_types.h"
#include "engine/ui/ui_types.h"

namespace eng {

void RegisterEngineTypes() {
  RegisterPhysicsTypes();
  RegisterRenderTypes();
  RegisterAssetKinds();
  RegisterTweenTypes();
  RegisterUITypes();
  RegisterCameraTypes();
}

}  // namespace eng
