#pragma once
// Sits on the main camera's object and shows the virtual cameras there. Each frame, in the camera stage, it takes
// the live camera (CameraSystem::HighestPriorityCamera) and writes that camera's final pose to its own transform,
// and its orthographic size to the Camera on its object when there is one.
//
// When the live camera changes, the brain eases from what it showed to the new camera over `blendDuration`
// seconds of scaled time with `blendEase`, unless the duration is 0 (a cut) or there is nothing to blend from: no
// camera was live, or the camera that was live has been destroyed. In the frame of the change the pose is still
// the old one; it reaches the new camera once `blendDuration` has passed. While the old camera stays active the
// blend tracks it; once it is inactive the blend starts from its last state. A change during a blend blends on from
// the pose shown at that moment. With no live camera the object keeps its pose.
//
//   {"type": "CameraBrain", "blendDuration": 0.8, "blendEase": "InOutQuad"}
#include "engine/camera/camera_state.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace eng {

class CameraSystem;
class VirtualCamera;

class CameraBrain final : public Behaviour {
 public:
  template <class V>
  void Visit(V& v) {
    v("blendDuration", blendDuration);
    v("blendEase", blendEase);
  }

  ~CameraBrain() override;

  float blendDuration = 2.0f;
  Ease blendEase = Ease::InOutQuad;

  // The camera shown (or blended to); null before any camera was live and while none is enabled.
  VirtualCamera* liveCamera() const { return live_.get(); }
  bool isBlending() const { return blending_; }
  // The pose written by the latest update.
  const CameraState& outputState() const { return output_; }

  // Picks the live camera, advances the blend and writes the pose. The rig calls it once per frame, after every
  // virtual camera has updated.
  void UpdatePose(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SwitchTo(VirtualCamera* next);
  CameraState BlendedState(const CameraState& to);
  void Write(const CameraState& state);

  Ref<VirtualCamera> live_;
  bool hasOutput_ = false;
  CameraState output_;
  bool blending_ = false;
  Ref<VirtualCamera> blendFrom_;  // followed while it stays active; empty when blending from a fixed pose
  CameraState blendFromState_;
  float blendElapsed_ = 0.0f;
  CameraSystem* system_ = nullptr;  // the rig listing this brain, while enabled
};

}  // namespace eng
