#pragma once
// The camera rig of one Engine, made on first use (by the first virtual camera or brain enabled). In the camera
// stage, after the after-frame updates, it runs the pipeline of every enabled virtual camera, in activation order,
// then lets every enabled brain pick its live camera, blend and write the pose to its object. Each camera's and
// each brain's update is guarded on its own.
#include <vector>

#include "engine/core/object.h"

namespace eng {

class CameraBrain;
class Engine;
class ServiceList;
class VirtualCamera;

class CameraSystem {
 public:
  static CameraSystem& Current();
  // Null when the current engine has none yet (or there is no engine).
  static CameraSystem* Existing();

  CameraSystem(const CameraSystem&) = delete;
  CameraSystem& operator=(const CameraSystem&) = delete;

  // Called by the components as they are enabled and disabled. Adding returns the camera's activation order.
  unsigned long long AddVirtualCamera(VirtualCamera& camera);
  void RemoveVirtualCamera(VirtualCamera& camera);
  void AddBrain(CameraBrain& brain);
  void RemoveBrain(CameraBrain& brain);

  // The enabled virtual cameras, in activation order (the most recently activated last).
  const std::vector<VirtualCamera*>& virtualCameras() const { return cameras_; }
  // The enabled camera a brain shows: highest priority, the most recently activated on ties; null when none.
  VirtualCamera* HighestPriorityCamera() const;

 private:
  friend class ServiceList;
  explicit CameraSystem(Engine& engine);
  void Run();

  std::vector<VirtualCamera*> cameras_;
  std::vector<CameraBrain*> brains_;
  unsigned long long nextActivation_ = 1;
};

}  // namespace eng
