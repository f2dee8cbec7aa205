#pragma once
// The root canvas component of the root UI asset: the three layers screens go under, and the UI camera.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace GameLib::UI {

class UICanvas : public eng::Behaviour {
 public:
  template <class V>
  void Visit(V& v) {
    v("mainParent", mainParent);
    v("freeParent", freeParent);
    v("cacheParent", cacheParent);
    v("uiCamera", uiCamera);
  }

  // Main-stack screens.
  eng::Transform* MainParent() const { return &*mainParent; }
  // Overlays, dialogs, prompts; traced elements are placed in its local coordinates.
  eng::Transform* FreeParent() const { return &*freeParent; }
  // Offered to screens; the manager does not use it.
  eng::Transform* CacheParent() const { return &*cacheParent; }
  eng::Camera* UICamera() const { return uiCamera.get(); }
  void SetUICamera(eng::Camera* camera) { uiCamera = camera; }

 private:
  eng::Ref<eng::Transform> mainParent;
  eng::Ref<eng::Transform> freeParent;
  eng::Ref<eng::Transform> cacheParent;
  eng::Ref<eng::Camera> uiCamera;
};

}  // namespace GameLib::UI
