#pragma once
// The rectangle of a UI object, placed in its parent's rectangle by anchors, a pivot, an anchored position and a
// size delta. It sits beside the object's Transform and drives the Transform's local x and y:
//
//   size      = parent size * (anchorMax - anchorMin) + sizeDelta
//   reference = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot)
//   local xy  = reference + anchoredPosition             (z, rotation and scale stay the Transform's own)
//   rect      = (-pivot * size, size), in the object's local space
//
// Everything read here is current at the time of the call (parents are resolved first), so world corners follow a
// parent's resize at once; the UI's layout pass writes the local positions of every rectangle once per frame too.
// Setting the Transform's local position from code moves the anchored position with it (the next read adopts it).
// A rectangle whose parent has no RectTransform measures against an empty rectangle at the parent's origin; the
// rectangle of a root canvas is driven by the canvas (the screen).
#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace eng {

class Canvas;

class RectTransform final : public Component {
 public:
  template <class V>
  void Visit(V& v) {
    v("anchorMin", anchorMin_);
    v("anchorMax", anchorMax_);
    v("pivot", pivot_);
    v("anchoredPosition", anchoredPosition_);
    v("sizeDelta", sizeDelta_);
  }

  ~RectTransform() override;

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const;
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 value);
  void SetAnchorMax(Vector2 value);
  // Keeps the anchored position, so the rectangle moves about its new pivot.
  void SetPivot(Vector2 value);
  void SetAnchoredPosition(Vector2 value);
  void SetSizeDelta(Vector2 value);
  // Sets the rectangle's size along one axis (0 = x, 1 = y) whatever its anchors, through the size delta.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // In local space, pivot at the origin.
  Rect rect() const;
  // The Transform's local position, as the rectangle places it.
  Vector3 localPosition() const;
  void SetLocalPosition(const Vector3& position);
  // Bottom-left, top-left, top-right, bottom-right, in world space.
  std::array<Vector3, 4> GetWorldCorners() const;
  std::array<Vector3, 4> GetLocalCorners() const;

  // Null for a root object or one whose parent is not a UI rectangle.
  RectTransform* parentRect() const;
  // The root canvas this rectangle is drawn on: the nearest enabled canvas up the hierarchy that has no canvas
  // above it. Null outside any canvas.
  Canvas* rootCanvas() const;

  // Bumped whenever the resolved rectangle (its size or pivot) changes.
  std::uint64_t rectVersion() const { return rectVersion_; }

  // Brings the rectangle and the Transform's local position up to date, parents first.
  void Resolve() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Canvas;
  friend class UISystem;

  // Against the parent's already resolved rectangle.
  void ResolveIn(const Rect& parent) const;
  Rect ParentRect() const;
  Vector2 AnchorReference(const Rect& parent) const;
  void SetDriven(const Canvas* canvas, Rect rect);
  // A change made between two resolves: one that adopts what code did before it, one that applies it.
  template <class F>
  void Change(F&& change) {
    Resolve();
    change();
    Resolve();
  }

  Vector2 anchorMin_ = Vector2(0.5f, 0.5f);
  Vector2 anchorMax_ = Vector2(0.5f, 0.5f);
  Vector2 pivot_ = Vector2(0.5f, 0.5f);
  mutable Vector2 anchoredPosition_;
  Vector2 sizeDelta_ = Vector2(100.0f, 100.0f);

  const Canvas* drivenBy_ = nullptr;  // a root canvas sets this rectangle to the screen
  Rect drivenRect_;
  mutable Rect rect_;
  mutable std::uint64_t rectVersion_ = 1;
  // The local x and y this rectangle last wrote; a different value found later was set from code.
  mutable std::optional<Vector2> written_;
};

}  // namespace eng
