#pragma once
// Small builders for camera rig tests: virtual cameras standing at a point, targets, and a brain on a camera.
#include <string>

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/math/vector3.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace cameratest {

inline eng::GameObject* PlacedObject(const std::string& name, eng::Vector3 position) {
  eng::GameObject* object = eng::GameObject::Create(name);
  object->transform()->SetPosition(position);
  return object;
}

// A camera that follows nothing and so shows its own position.
inline eng::VirtualCamera* StandingCamera(const std::string& name, eng::Vector3 position, int priority = 10) {
  eng::VirtualCamera* camera = PlacedObject(name, position)->AddComponent<eng::VirtualCamera>();
  camera->priority = priority;
  return camera;
}

// The main camera with a brain; a cut by default, so a switch shows the new camera at once.
inline eng::CameraBrain* MainCameraBrain(float blendDuration = 0.0f) {
  eng::GameObject* object = eng::GameObject::Create("Main Camera");
  object->AddComponent<eng::Camera>()->isMain = true;
  eng::CameraBrain* brain = object->AddComponent<eng::CameraBrain>();
  brain->blendDuration = blendDuration;
  brain->blendEase = eng::Ease::Linear;
  return brain;
}

inline eng::Vector3 PositionOf(const eng::Component* component) { return component->transform()->position(); }

}  // namespace cameratest
