/*
 * Keeps the enabled virtual cameras and brains in activation order and updates them from a
 * camera-stage hook. Cameras go first, so the states the brains read are this frame's. The lists
 * hold raw pointers, so each component has to take itself out before it dies.
 */
#include "engine/camera/camera_system.h"

#include <algorithm>

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace eng {

CameraSystem& CameraSystem::Current() { return Engine::Current().Service<CameraSystem>(); }

CameraSystem* CameraSystem::Existing() {
  return Engine::HasCurrent() ? Engine::Current().FindService<CameraSystem>() : nullptr;
}

CameraSystem::CameraSystem(Engine& engine) {
  engine.AddStageHook(Stage::Camera, [this] { Run(); });
}

void CameraSystem::AddVirtualCamera(VirtualCamera& camera) {
  // Erasing first keeps the entry unique and moves a camera added again to the end, where it wins
  // ties.
  std::erase(cameras_, &camera);
  cameras_.push_back(&camera);
}

void CameraSystem::RemoveVirtualCamera(VirtualCamera& camera) { std::erase(cameras_, &camera); }

void CameraSystem::AddBrain(CameraBrain& brain) {
  std::erase(brains_, &brain);
  brains_.push_back(&brain);
}

void CameraSystem::RemoveBrain(CameraBrain& brain) { std::erase(brains_, &brain); }

VirtualCamera* CameraSystem::HighestPriorityCamera() const {
  VirtualCamera* best = nullptr;
  // In activation order, so a later camera of equal priority wins the tie.
  for (VirtualCamera* camera : cameras_) {
    // With priorities 10, 20, 20 the third camera is chosen; a plain > would keep the second.
    if (!best || camera->priority >= best->priority) best = camera;
  }
  return best;
}

void CameraSystem::Run() {
  const float deltaTime = Time::deltaTime();
  // Snapshots as Refs: an extension or brain may enable, disable or destroy cameras meanwhile.
  std::vector<Ref<VirtualCamera>> cameras(cameras_.begin(), cameras_.end());
  for (const Ref<VirtualCamera>& camera : cameras) {
    if (camera && camera->isActiveAndEnabled()) World::Guarded([&] { camera->UpdateState(deltaTime); });
  }
  // Taken only after the cameras have run, so a brain enabled by an extension during that loop
  // still updates this frame.
  std::vector<Ref<CameraBrain>> brains(brains_.begin(), brains_.end());
  for (const Ref<CameraBrain>& brain : brains) {
    if (brain && brain->isActiveAndEnabled()) World::Guarded([&] { brain->UpdatePose(deltaTime); });
  }
}

}  // namespace eng
