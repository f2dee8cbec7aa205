/*
 * Mixes two camera states into the one shown during a blend.
 */
#include "engine/camera/camera_state.h"

#include "engine/core/math/mathf.h"

namespace eng {

CameraState BlendCameraStates(const CameraState& from, const CameraState& to, float t) {
  // positionCorrection keeps its default: both corrections are already inside finalPosition(), and
  // copying one over would apply it twice.
  CameraState blended;
  blended.rawPosition = Vector3::LerpUnclamped(from.finalPosition(), to.finalPosition(), t);
  blended.rawOrientation = Quaternion::Slerp(from.rawOrientation, to.rawOrientation, t);
  blended.orthographicSize = Mathf::LerpUnclamped(from.orthographicSize, to.orthographicSize, t);
  return blended;
}

}  // namespace eng
