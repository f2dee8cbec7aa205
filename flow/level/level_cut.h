#pragma once
// One section of a level: the player entering its region makes it the director's current cut, which shows the
// cut's objects (and, through the camera rig, its camera).
#include <vector>

#include "core/relay/mono_probe.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "flow/level/check_point.h"

namespace LevelNs {

class LevelCut : public eng::Behaviour {
 public:
  // Shown by the camera rig while its object is active, that is, while the cut is current.
  eng::Ref<eng::VirtualCamera> cutCamera;
  eng::Ref<eng::Collider2D> enterRegion;
  // Active only while the cut is current.
  std::vector<eng::Ref<eng::GameObject>> enterActiveGo;
  std::vector<eng::Ref<CheckPoint>> checkPoints;

  template <class V>
  void Visit(V& v) {
    v("cutCamera", cutCamera);
    v("enterRegion", enterRegion);
    v("enterActiveGo", enterActiveGo);
    v("checkPoints", checkPoints);
  }

  // Shows the cut's camera, then its objects in array order, or hides them in the same order.
  void SetShown(bool shown);
  // In the next per-frame pass, hides and shows the cut's objects again, so each runs its disable and enable
  // behaviour once. Nothing happens when the cut is gone by then.
  void ResetLevel();
  // Shows the cut's objects again after a reset hid them (the camera stays as it is).
  void SetObjectsShown(bool shown);

 protected:
  void Start() override;
  // The region's probe outlives a cut destroyed alone: the subscription goes with the cut.
  void OnDestroy() override;

 private:
  void OnRegionEnter(eng::Collider2D* other);

  eng::Ref<GameLib::MonoProbe> probe_;
};

}  // namespace LevelNs
