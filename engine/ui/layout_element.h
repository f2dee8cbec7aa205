#pragma once
// Sizes a UI object reports to the layout group above it: the smallest size it can take, the size it would like
// and its share of any extra space (negative: none). Text labels, images and layout groups report them.
#include <vector>

namespace eng {

class RectTransform;

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float minWidth() const { return 0.0f; }
  virtual float preferredWidth() const { return 0.0f; }
  virtual float flexibleWidth() const { return -1.0f; }
  virtual float minHeight() const { return 0.0f; }
  virtual float preferredHeight() const { return 0.0f; }
  virtual float flexibleHeight() const { return -1.0f; }
};

// The largest value reported by the enabled layout elements on the rectangle's object, or by the given elements
// (0 for min and preferred, -1 for flexible when there is none). Axis 0 is x, 1 is y. The preferred size is never
// below the min size.
struct LayoutUtility {
  static std::vector<const ILayoutElement*> ElementsOf(const RectTransform& rect);
  static float GetMinSize(const RectTransform& rect, int axis) { return GetMinSize(ElementsOf(rect), axis); }
  static float GetPreferredSize(const RectTransform& rect, int axis) {
    return GetPreferredSize(ElementsOf(rect), axis);
  }
  static float GetFlexibleSize(const RectTransform& rect, int axis) { return GetFlexibleSize(ElementsOf(rect), axis); }
  static float GetMinSize(const std::vector<const ILayoutElement*>& elements, int axis);
  static float GetPreferredSize(const std::vector<const ILayoutElement*>& elements, int axis);
  static float GetFlexibleSize(const std::vector<const ILayoutElement*>& elements, int axis);
};

}  // namespace eng
