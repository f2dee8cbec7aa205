/*
 * OnEnable records the coordinates that PostPipelineStage later writes into the state; both pick
 * axes by the same flag test, so flags 5 pin x and z.
 */
#include "flow/camera/lock_camera.h"

#include "engine/core/transform.h"

namespace CameraNs {

void LockCamera::OnEnable() {
  eng::CameraExtension::OnEnable();
  const eng::Vector3 position = transform()->position();
  if (Locks(LockType::X)) m_lockPos.x = position.x;
  if (Locks(LockType::Y)) m_lockPos.y = position.y;
  if (Locks(LockType::Z)) m_lockPos.z = position.z;
}

void LockCamera::PostPipelineStage(eng::VirtualCamera&, eng::CameraStage stage, eng::CameraState& state, float) {
  if (stage != eng::CameraStage::Body) return;
  // An axis flagged only after enabling is pinned to whatever m_lockPos already held.
  if (Locks(LockType::X)) state.rawPosition.x = m_lockPos.x;
  if (Locks(LockType::Y)) state.rawPosition.y = m_lockPos.y;
  if (Locks(LockType::Z)) state.rawPosition.z = m_lockPos.z;
}

}  // namespace CameraNs
