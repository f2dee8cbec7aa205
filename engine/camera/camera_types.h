#pragma once
namespace eng {
// Registers the virtual camera, the brain and the camera stage names with scene data.
void RegisterCameraTypes();
}  // namespace eng
