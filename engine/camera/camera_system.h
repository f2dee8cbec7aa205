#pragma once
// The camera rig of one Engine, made on first use (by the first virtual camera or brain enabled). In the camera
// stage, after the after-frame updates, it runs the pipeline of every enabled virtual camera, in activation order,
// then lets every enabled brain pick its live camera, blend and write the pose to its object. Each camera's and
// each brain's update is guarded on its own.
#include <vector>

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

  // Called by the components as they are enabled and disabled. A camera added again counts as activated last.
  void AddVirtualCamera(VirtualCamera& camera);
  void RemoveVirtualCamera(VirtualCamera& camera);
  void AddBrain(CameraBrain& brain);
  void RemoveBrain(CameraBrain& brain);

  // The enabled camera a brain shows: highest priority, the most recently activated on ties; null when none.
  VirtualCamera* HighestPriorityCamera() const;

 private:
  friend class ServiceList;
  explicit CameraSystem(Engine& engine);
  void Run();

  std::vector<VirtualCamera*> cameras_;  // enabled ones, in activation order: the most recent last
  std::vector<CameraBrain*> brains_;
};

}  // namespace eng
