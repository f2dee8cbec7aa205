/*
 * Makes the camera components and stage names known to scene data; components have to be
 * registered under the same strings that scene files give as "type", so renaming one here breaks
 * existing scenes.
 */
#include "engine/camera/camera_types.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_state.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/type_names.h"
#include "engine/scene/component_registry.h"

namespace eng {

void RegisterCameraTypes() {
  RegisterEnumNames<CameraStage>({{CameraStage::Body, "Body"},
                                  {CameraStage::Aim, "Aim"},
                                  {CameraStage::Noise, "Noise"},
                                  {CameraStage::Finalize, "Finalize"}});
  ComponentRegistry::Register<VirtualCamera>("VirtualCamera");
  ComponentRegistry::Register<CameraBrain>("CameraBrain");
}

}  // namespace eng
