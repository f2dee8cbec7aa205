#pragma once
// Pins chosen world axes of a level camera: after the body stage places the camera, each flagged axis of the raw
// position is replaced by the coordinate recorded when the extension was enabled. Aim, noise and the final
// corrections still apply on top.
#include <cstdint>

#include "engine/camera/camera_extension.h"
#include "engine/core/math/vector3.h"

namespace CameraNs {

enum class LockType : std::int32_t {
  X = 1,
  Y = 2,
  Z = 4,
};

class LockCamera : public eng::CameraExtension {
 public:
  // The pinned coordinates, recorded for the flagged axes at each enabling; the others keep earlier values.
  eng::Vector3 m_lockPos;
  // LockType flags.
  std::int32_t m_LockType = static_cast<std::int32_t>(LockType::Y);

  template <class V>
  void Visit(V& v) {
    v("m_lockPos", m_lockPos);
    v("m_LockType", m_LockType);
  }

  void PostPipelineStage(eng::VirtualCamera& camera, eng::CameraStage stage, eng::CameraState& state,
                         float deltaTime) override;

 protected:
  void OnEnable() override;

 private:
  bool Locks(LockType axis) const { return (m_LockType & static_cast<std::int32_t>(axis)) != 0; }
};

}  // namespace CameraNs
