#pragma once
// The root canvas component of the root UI asset: the canvas, the three layers screens go under, and the UI camera.
// MainParent takes main-stack screens; FreeParent takes overlays, dialogs, prompts and forced objects, and traced
// elements are placed in its local coordinates; CacheParent is offered to screens.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace GameLib::UI {

class UICanvas : public eng::Behaviour {
 public:
  template <class V>
  void Visit(V& v) {
    v("canvas", canvas);
    v("mainParent", mainParent);
    v("freeParent", freeParent);
    v("cacheParent", cacheParent);
    v("uiCamera", uiCamera);
  }

  // Each throws the engine's missing-reference error when the asset left it unset.
  eng::Canvas* Canvas() const { return &*canvas; }
  eng::RectTransform* MainParent() const { return &*mainParent; }
  eng::RectTransform* FreeParent() const { return &*freeParent; }
  eng::RectTransform* CacheParent() const { return &*cacheParent; }

  // Null when none is set or it is gone.
  eng::Camera* UICamera() const { return uiCamera.get(); }
  // Also the canvas's own camera, so that what the canvas draws and the screen point conversions agree.
  void SetUICamera(eng::Camera* camera);

 private:
  eng::Ref<eng::Canvas> canvas;
  eng::Ref<eng::RectTransform> mainParent;
  eng::Ref<eng::RectTransform> freeParent;
  eng::Ref<eng::RectTransform> cacheParent;
  eng::Ref<eng::Camera> uiCamera;
};

}  // namespace GameLib::UI
