#pragma once
// Base of the components that place their children: the children that take part (active, with a RectTransform,
// in sibling order), inner margins (padding) and the alignment of the children in the group's rectangle.
//
// The UI's layout pass asks each enabled group to rebuild, parents before children, before anything is drawn;
// a group redoes its layout only when it was marked dirty (SetDirty, LayoutRebuilder) or when what it reads
// changed: its own size, its children (which, their order and activity) or their sizes and reported sizes. So a
// child moved from code stays where it was put until one of those changes. A rebuild runs the two input passes
// (sizes, horizontal then vertical) and then the two placement passes.
//
// Placement sets a child's anchors on the axis to the group's left or top edge and its anchored position (and,
// when the group controls sizes, its size delta), as inset from that edge.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/rect.h"
#include "engine/ui/layout_element.h"

namespace eng {

class RectTransform;

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  template <class V>
  void Visit(V& v) {
    v("left", left);
    v("right", right);
    v("top", top);
    v("bottom", bottom);
  }
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

// Where children sit in the space left over; rows from the top.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class LayoutGroup : public Behaviour, public ILayoutElement {
 public:
  ~LayoutGroup() override;

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Redo the layout in the next pass.
  void SetDirty() { dirty_ = true; }
  // Redoes the layout now when it is dirty or its inputs changed (always with `force`).
  void Rebuild(bool force);

  // The children found by the last horizontal input pass.
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

  // A child that takes part, with its enabled layout elements.
  struct LayoutChild {
    RectTransform* rect = nullptr;
    std::vector<const ILayoutElement*> elements;
  };

  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }

 protected:
  template <class V>
  void VisitLayoutGroup(V& v) {
    v("padding", padding);
    v("childAlignment", childAlignment);
  }

  void OnEnable() override;
  void OnDisable() override;

  // The base collects the children; subclasses that override it call it first.
  virtual void CalculateLayoutInputHorizontal();
  virtual void CalculateLayoutInputVertical() = 0;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;

  RectTransform* rectTransform() const;
  // What the group reports for an axis.
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // 0, 0.5 or 1: where on the axis the alignment puts children.
  float GetAlignmentOnAxis(int axis) const;
  // The inset from the left (or top) edge at which content of this size starts, after padding and alignment.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Places a child along the axis at `pos` from the left (or top) edge, with `size`, or keeping its own size.
  void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  void SetChildAlongAxis(RectTransform& child, int axis, float pos);
  // The children as of now, in sibling order (worked out again only when the hierarchy or the UI changed).
  const std::vector<LayoutChild>& layoutChildren();

 private:
  void ReadInputs(std::vector<double>& inputs);

  std::vector<LayoutChild> children_;
  std::uint64_t childrenStructure_ = 0;
  std::uint64_t childrenHierarchy_ = 0;
  std::vector<double> inputs_;
  std::vector<RectTransform*> rectChildren_;
  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {-1, -1};
  bool dirty_ = true;
  std::vector<double> builtInputs_;
};

// Lays the children out in a row (horizontal) or a column (vertical) with spacing between them. With
// childControlWidth/Height the group sets the children's sizes from their reported sizes; otherwise it keeps their
// sizes. childForceExpand spreads the space left over among the children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = false;
  bool childControlHeight = false;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

  template <class V>
  void VisitHorizontalOrVertical(V& v) {
    VisitLayoutGroup(v);
    v("spacing", spacing);
    v("childForceExpandWidth", childForceExpandWidth);
    v("childForceExpandHeight", childForceExpandHeight);
    v("childControlWidth", childControlWidth);
    v("childControlHeight", childControlHeight);
  }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  bool vertical_;
  void GetChildSizes(const LayoutChild& child, int axis, bool controlSize, bool forceExpand, float& min,
                     float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
  template <class V>
  void Visit(V& v) {
    VisitHorizontalOrVertical(v);
  }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  template <class V>
  void Visit(V& v) {
    VisitHorizontalOrVertical(v);
  }
};

// Rebuilding layouts outside the pass.
struct LayoutRebuilder {
  // Every layout group on the rectangle's object and above it redoes its layout in the next pass: a child's new
  // size can change the layout of each group that holds it.
  static void MarkLayoutForRebuild(RectTransform& rect);
  // The layout groups on the rectangle's object and below it redo their layout now, parents first.
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

}  // namespace eng
