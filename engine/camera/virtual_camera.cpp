#include "engine/camera/virtual_camera.h"

#include <vector>

#include "engine/camera/camera_damping.h"
#include "engine/camera/camera_extension.h"
#include "engine/camera/camera_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng {

VirtualCamera::~VirtualCamera() {
  // The world drops its objects without hooks when the engine goes; the rig still exists then.
  if (system_) system_->RemoveVirtualCamera(*this);
}

void VirtualCamera::OnEnable() {
  hasPreviousState_ = false;
  state_ = StateOfOwnPose();
  system_ = &CameraSystem::Current();
  system_->AddVirtualCamera(*this);
}

void VirtualCamera::OnDisable() {
  if (system_) system_->RemoveVirtualCamera(*this);
  system_ = nullptr;
}

CameraState VirtualCamera::StateOfOwnPose() const {
  CameraState own;
  own.rawPosition = transform()->position();
  own.rawOrientation = transform()->rotation();
  own.orthographicSize = orthographicSize;
  return own;
}

void VirtualCamera::UpdateState(float deltaTime) {
  // The first update after enabling has no previous state to damp from.
  const float pipelineDelta = hasPreviousState_ ? deltaTime : -1.0f;
  // A snapshot: extensions added or removed meanwhile take part from the next update.
  std::vector<Ref<CameraExtension>> extensions;
  for (CameraExtension* extension : gameObject()->GetComponents<CameraExtension>()) extensions.emplace_back(extension);
  state_ = StateOfOwnPose();
  RunBody(pipelineDelta);
  CallExtensions(extensions, CameraStage::Body, pipelineDelta);
  // Aim, noise and finalize change nothing themselves; extensions may still act after each of them.
  CallExtensions(extensions, CameraStage::Aim, pipelineDelta);
  CallExtensions(extensions, CameraStage::Noise, pipelineDelta);
  CallExtensions(extensions, CameraStage::Finalize, pipelineDelta);
  hasPreviousState_ = true;
  if (follow) transform()->SetPosition(state_.rawPosition);
}

void VirtualCamera::RunBody(float deltaTime) {
  Transform* target = follow.get();
  if (!target) return;
  const Vector3 current = state_.rawPosition;
  const Vector3 wanted = target->position() + followOffset;
  state_.rawPosition = Vector3(current.x + (wanted.x - current.x) * DampedFraction(damping.x, deltaTime),
                               current.y + (wanted.y - current.y) * DampedFraction(damping.y, deltaTime),
                               current.z + (wanted.z - current.z) * DampedFraction(damping.z, deltaTime));
}

void VirtualCamera::CallExtensions(const std::vector<Ref<CameraExtension>>& extensions, CameraStage stage,
                                   float deltaTime) {
  for (const Ref<CameraExtension>& extension : extensions) {
    if (!extension || !extension->isActiveAndEnabled()) continue;
    World::Guarded([&] { extension->PostPipelineStage(*this, stage, state_, deltaTime); });
  }
}

}  // namespace eng
