#pragma once
// A surface the UI is drawn on, in screen space. A root canvas (one with no enabled canvas above it) drives its own
// RectTransform to the screen: its rectangle is the screen's size in pixels, pivot in the middle, so the canvas's
// local space is screen pixels with the origin at the screen's centre.
//
// With a UI camera (`worldCamera`) the canvas stands `planeDistance` in front of that camera, scaled so that it
// fills the camera's view: world points of UI objects then go to screen points through the camera like any other
// world point. Without one, UI world space is screen pixels (origin bottom-left).
//
// Root canvases draw over the world in `sortingOrder`, then creation order; inside a canvas, objects draw in
// hierarchy order (parents before children, siblings in order), later on top. Nested canvases only group. A canvas
// receives pointer events through a GraphicRaycaster on its object. A canvas adds a RectTransform to its object
// when it has none.
#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/render/camera.h"

namespace eng {

class RectTransform;
class UISystem;

class Canvas final : public Behaviour {
 public:
  template <class V>
  void Visit(V& v) {
    v("worldCamera", worldCamera);
    v("planeDistance", planeDistance);
    v("sortingOrder", sortingOrder);
  }

  ~Canvas() override;

  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;
  int sortingOrder = 0;

  RectTransform* rectTransform() const;
  bool isRootCanvas() const;
  // This canvas when it is a root, else the root canvas above it.
  Canvas* rootCanvas() const;
  // The camera that sees this canvas: its root's UI camera when that is alive and of valid size, else null.
  Camera* eventCamera() const;

  // Between UI world space and screen pixels (origin bottom-left), through the root canvas's placement. The z of a
  // world point is ignored; a screen point maps onto the canvas's plane.
  Vector2 WorldToScreen(const Vector3& world) const;
  Vector3 ScreenToWorld(Vector2 screen) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RectTransform;
  friend class UISystem;

  // Sets the root canvas's Transform so that its local space is screen pixels about the screen's centre.
  void Place() const;

  UISystem* system_ = nullptr;  // the system listing this canvas, while enabled
};

}  // namespace eng
