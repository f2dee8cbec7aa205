#pragma once
// What a virtual camera computes each frame and what the brain blends and writes back: a pose and a lens size.
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"

namespace eng {

// The pipeline stages a virtual camera runs each frame, in this order; extensions are called after each one.
enum class CameraStage {
  Body = 0,      // places the camera (follows the target)
  Aim = 1,       // orients it
  Noise = 2,     // shakes it
  Finalize = 3,  // last corrections
};

struct CameraState {
  // Where the body stage put the camera; extensions may move it. A following camera keeps this as its own
  // position, so damping goes on from it the next frame.
  Vector3 rawPosition;
  Quaternion rawOrientation = Quaternion::identity();
  // Added on top of the raw position for this frame only (shake, final nudges); not kept by the camera.
  Vector3 positionCorrection;
  float orthographicSize = 5.0f;

  Vector3 finalPosition() const { return rawPosition + positionCorrection; }
};

// `from` at 0, `to` at 1, unclamped so overshooting eases overshoot; the correction is folded into the position.
CameraState BlendCameraStates(const CameraState& from, const CameraState& to, float t);

}  // namespace eng
