#pragma once
// A scroll view: dragging moves its content rectangle inside the viewport (its own rectangle when no viewport is
// set), along the axes it allows, without elasticity or inertia. The normalised positions read and set where the
// content stands: vertically 1 shows its top, 0 its bottom; horizontally 0 its left edge, 1 its right edge. Content
// no larger than the view reads 1 when its lower (left) edge lies below (left of) the view's, else 0.
#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"

namespace eng {

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  template <class V>
  void Visit(V& v) {
    v("content", content);
    v("viewport", viewport);
    v("horizontal", horizontal);
    v("vertical", vertical);
  }

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;

  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }

  // Whether a drag of this scroll view is in progress.
  bool dragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

 private:
  struct Bounds {
    Vector2 viewMin, viewMax, contentMin, contentMax;
  };
  RectTransform* viewRect() const;
  // The view's and the content's extents in the content's parent space; false without content.
  bool ReadBounds(Bounds& bounds) const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float value, int axis);

  bool dragging_ = false;
};

}  // namespace eng
