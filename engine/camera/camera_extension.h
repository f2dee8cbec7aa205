#pragma once
// Base of components that adjust a virtual camera's result. An extension sits on the virtual camera's object; the
// camera calls every enabled extension there, in component order, after each pipeline stage, with the stage and
// the state to modify. Nothing needs registering: enabling and disabling the component is enough.
//
//   class PinHeight : public eng::CameraExtension {
//     void PostPipelineStage(eng::VirtualCamera&, eng::CameraStage stage, eng::CameraState& state, float) override {
//       if (stage == eng::CameraStage::Body) state.rawPosition.y = 0;
//     }
//   };
#include "engine/camera/camera_state.h"
#include "engine/core/component.h"

namespace eng {

class VirtualCamera;

class CameraExtension : public Behaviour {
 public:
  // `deltaTime` is the frame's scaled delta, or negative on the camera's first update after it was enabled (there
  // is no previous state to damp from).
  virtual void PostPipelineStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float deltaTime) = 0;
};

}  // namespace eng
