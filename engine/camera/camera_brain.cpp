/*
 * Moves the main camera's object to the pose of the virtual camera the rig ranks highest.
 * UpdatePose compares that camera with the live one, lets SwitchTo record the start of a blend
 * when they differ, and hands the plain or blended state to Write, whose saved copy is where the
 * next blend starts.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/camera_system.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace eng {

CameraBrain::~CameraBrain() {
  if (system_) system_->RemoveBrain(*this);
}

void CameraBrain::OnEnable() {
  system_ = &CameraSystem::Current();
  system_->AddBrain(*this);
}

void CameraBrain::OnDisable() {
  if (system_) system_->RemoveBrain(*this);
  system_ = nullptr;
}

void CameraBrain::UpdatePose(float deltaTime) {
  VirtualCamera* next = system_ ? system_->HighestPriorityCamera() : nullptr;
  if (next != live_.get()) {
    SwitchTo(next);
  } else if (blending_) {
    blendElapsed_ += deltaTime;
  }
  if (!live_) return;
  const CameraState& target = live_->state();
  Write(blending_ ? BlendedState(target) : target);
}

void CameraBrain::SwitchTo(VirtualCamera* next) {
  // Blends need a pose to start from: what is shown now, while the camera that was live still exists.
  const bool canBlend = hasOutput_ && next && blendDuration > 0.0f && (live_ || blending_);
  if (canBlend) {
    // Mid-blend the shown pose is a mix that no single camera tracks any more.
    blendFrom_ = blending_ ? Ref<VirtualCamera>() : live_;
    blendFromState_ = output_;
    blendElapsed_ = 0.0f;
  }
  // A switch that cannot blend also ends a blend in progress. With no next camera this leaves
  // nothing live and nothing blending, so the camera that appears after that is cut to.
  blending_ = canBlend;
  live_ = next;
}

CameraState CameraBrain::BlendedState(const CameraState& to) {
  // Tested before the division below, so a blendDuration set to 0 during a blend ends it instead
  // of dividing by zero. With 0.8, an elapsed 0.2 gives progress 0.25.
  if (blendElapsed_ >= blendDuration) {
    blending_ = false;
    blendFrom_.reset();
    return to;
  }
  if (blendFrom_ && blendFrom_->isActiveAndEnabled()) blendFromState_ = blendFrom_->state();
  return BlendCameraStates(blendFromState_, to, EaseProgress(blendEase, blendElapsed_ / blendDuration));
}

void CameraBrain::Write(const CameraState& state) {
  output_ = state;
  hasOutput_ = true;
  transform()->SetPosition(state.finalPosition());
  transform()->SetRotation(state.rawOrientation);
  if (Camera* camera = GetComponent<Camera>()) camera->orthographicSize = state.orthographicSize;
}

}  // namespace eng
