#pragma once
// A candidate pose for the main camera. While its object is active and the component enabled, the camera rig runs
// its pipeline once per frame in the camera stage: the body stage follows `follow` (target position plus
// `followOffset`, damped per axis), aim, noise and finalize leave the pose as it is, and after each stage every
// enabled CameraExtension on the same object may change the state. The brain on the main camera shows the
// active camera of highest `priority` (the most recently activated one on ties).
//
// With no follow target (or one that has been destroyed) the camera holds its own object's position. While it
// follows, its object is moved to the resulting raw position, so it can be read like any other object and damping
// goes on from there. On its first update after being enabled it jumps to the target without damping.
//
//   {"type": "VirtualCamera", "priority": 10, "follow": "#7", "followOffset": [0, 1, -10], "damping": [0.5, 0.5, 0],
//    "orthographicSize": 6}
#include <vector>

#include "engine/camera/camera_state.h"
#include "engine/core/component.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace eng {

class CameraExtension;
class CameraSystem;

class VirtualCamera final : public Behaviour {
 public:
  template <class V>
  void Visit(V& v) {
    v("priority", priority);
    v("follow", follow);
    v("followOffset", followOffset);
    v("damping", damping);
    v("orthographicSize", orthographicSize);
  }

  ~VirtualCamera() override;

  int priority = 10;
  Ref<Transform> follow;
  // World-space offset from the follow target.
  Vector3 followOffset = Vector3(0, 0, -10);
  // Seconds per axis to cover all but 1% of the way to the target; 0 follows at once.
  Vector3 damping = Vector3(0, 0, 0);
  // Half the visible height in world units, given to the main camera while this camera is shown.
  float orthographicSize = 5.0f;

  // The result of the latest update (or, before the first one, the object's own pose).
  const CameraState& state() const { return state_; }

  // Runs the pipeline for a frame of `deltaTime` scaled seconds. The rig calls it once per frame.
  void UpdateState(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  CameraState StateOfOwnPose() const;
  void RunBody(float deltaTime);
  void CallExtensions(const std::vector<Ref<CameraExtension>>& extensions, CameraStage stage, float deltaTime);

  CameraState state_;
  bool hasPreviousState_ = false;
  CameraSystem* system_ = nullptr;  // the rig listing this camera, while enabled
};

}  // namespace eng
