/*
 * Registers a canvas with the UI system while it is enabled and fits a root canvas to the screen.
 * Root status is worked out on demand from the enabled canvases above it, and the outermost one
 * supplies the camera for the whole nest. With a usable camera the canvas is scaled so that one of
 * its units covers one pixel; without one, world units are themselves pixels. The coordinate
 * conversions follow the same split.
 */
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace eng {
namespace {

// A parent flattened to zero scale on an axis yields 0 here, not an infinite or NaN local scale.
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

}  // namespace

Canvas::~Canvas() {
  // OnDisable clears `system_`, so this only acts when the canvas is destroyed while still
  // registered.
  if (system_) system_->RemoveCanvas(*this);
}

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  // Remembered so that removal goes to the system that was joined, whatever is current by then.
  system_ = &UISystem::Current();
  system_->AddCanvas(*this);
  if (isRootCanvas()) Place();
}

void Canvas::OnDisable() {
  // Releases the rect only if this canvas is the one driving it, leaving another driver's hold
  // alone.
  if (RectTransform* rect = GetComponent<RectTransform>(); rect && rect->drivenBy_ == this) rect->SetDriven(nullptr, {});
  if (system_) system_->RemoveCanvas(*this);
  system_ = nullptr;
}

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform()->parent(); t; t = t->parent()) {
    const Canvas* above = t->gameObject()->GetComponent<Canvas>();
    if (above && above->isActiveAndEnabled()) return false;
  }
  return true;
}

// Does not stop at the first canvas found: the last active one met on the way up is the outermost.
// Disabled canvases are skipped, and a canvas with none above it is its own root.
Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (const Transform* t = transform()->parent(); t; t = t->parent()) {
    Canvas* above = t->gameObject()->GetComponent<Canvas>();
    if (above && above->isActiveAndEnabled()) root = above;
  }
  return root;
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  Camera* camera = root->worldCamera.get();
  // A camera without a valid size is treated as absent, so callers fall back to pixel coordinates.
  return camera && camera->hasValidSize() ? camera : nullptr;
}

Vector2 Canvas::WorldToScreen(const Vector3& world) const {
  if (const Camera* camera = eventCamera()) {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return Vector2(screen.x, screen.y);
  }
  return Vector2(world.x, world.y);
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
  const Canvas* root = rootCanvas();
  if (const Camera* camera = eventCamera()) return camera->ScreenToWorldPoint(Vector3(screen, root->planeDistance));
  // The root's own depth is used, so the point lands on the canvas plane.
  return Vector3(screen, root->transform()->position().z);
}

void Canvas::Place() const {
  const float width = static_cast<float>(Screen::width());
  const float height = static_cast<float>(Screen::height());
  Transform* placed = transform();
  // The camera-less case: on a 1920 by 1080 screen the centre goes to (960, 540) with scale 1,
  // keeping the present depth.
  Vector3 position(0.5f * width, 0.5f * height, placed->position().z);
  float scale = 1.0f;
  if (const Camera* camera = eventCamera()) {
    const Vector3 eye = camera->transform()->position();
    // The orthographic size is half the view's height in world units: size 5 on a 1000 pixel high
    // screen gives 10 / 1000 = 0.01 units per pixel.
    const float unitsPerPixel = 2.0f * camera->orthographicSize / (height > 0.0f ? height : 1.0f);
    position = Vector3(eye.x, eye.y, eye.z + planeDistance);
    scale = unitsPerPixel;
  }
  const Transform* parent = placed->parent();
  const Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1, 1, 1);
  // Cancels the parent's scale so the world scale comes out as wanted: 0.01 under a parent scaled
  // by 2 needs a local 0.005.
  const Vector3 localScale(SafeDivide(scale, parentScale.x), SafeDivide(scale, parentScale.y),
                           SafeDivide(scale, parentScale.z));
  // Each write is skipped when the value already matches, so placing an unchanged canvas again
  // does not touch its transform.
  if (!placed->localScale().ExactlyEquals(localScale)) placed->SetLocalScale(localScale);
  if (!(placed->rotation() == Quaternion::identity())) placed->SetRotation(Quaternion::identity());
  if (!placed->position().ExactlyEquals(position)) placed->SetPosition(position);
  if (RectTransform* rect = rectTransform()) {
    // Sized in pixels and centred on the pivot point just placed: a width of 1920 spans -960 to
    // 960.
    rect->SetDriven(this, Rect(-0.5f * width, -0.5f * height, width, height));
  }
}

}  // namespace eng
