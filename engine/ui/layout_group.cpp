/*
 * Decides when a layout group must redo its layout, and sizes and places children in rows and
 * columns. Rebuild compares a flat list of numbers with the one saved after the previous layout,
 * then runs two input passes, which store totals per axis, and two placement passes, which read
 * those totals back. The passes share the cached child list, which is collected again when the UI
 * structure or the transform hierarchy changes version. LayoutUtility supplies the children's
 * reported sizes.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace eng {
namespace {

template <class Read>
float Largest(const std::vector<const ILayoutElement*>& elements, float none, Read read) {
  // `none` is both the answer for an empty list and a floor for the rest: with -1, reported values
  // of -3 and -2 still give -1.
  if (elements.empty()) return none;
  float result = read(*elements.front());
  for (const ILayoutElement* element : elements) result = std::max(result, read(*element));
  return std::max(result, none);
}

}  // namespace

std::vector<const ILayoutElement*> LayoutUtility::ElementsOf(const RectTransform& rect) {
  std::vector<const ILayoutElement*> elements;
  for (const auto& component : rect.gameObject()->components()) {
    // Layout elements are a separate interface that a component may also implement, hence the
    // cast. The pointers are borrowed from the object's components and must not outlive them.
    const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
    if (element && component->isActiveAndEnabled()) elements.push_back(element);
  }
  return elements;
}

float LayoutUtility::GetMinSize(const std::vector<const ILayoutElement*>& elements, int axis) {
  return Largest(elements, 0.0f, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const std::vector<const ILayoutElement*>& elements, int axis) {
  const float preferred = Largest(
      elements, 0.0f, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); });
  // The two maxima may come from different elements: a minimum of 80 from one and a preferred size
  // of 50 from another give 80.
  return std::max(preferred, GetMinSize(elements, axis));
}

float LayoutUtility::GetFlexibleSize(const std::vector<const ILayoutElement*>& elements, int axis) {
  return Largest(elements, -1.0f,
                 [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); });
}

LayoutGroup::~LayoutGroup() {
  // Existing() can return null, in which case there is no system to notify.
  if (UISystem* system = UISystem::Existing()) system->MarkStructureChanged();
}

void LayoutGroup::OnEnable() {
  // Forces a layout after enabling even if the inputs equal those of the last one.
  dirty_ = true;
  UISystem::Current().MarkStructureChanged();
}

void LayoutGroup::OnDisable() {
  if (UISystem* system = UISystem::Existing()) system->MarkStructureChanged();
}

RectTransform* LayoutGroup::rectTransform() const { return GetComponent<RectTransform>(); }

const std::vector<LayoutGroup::LayoutChild>& LayoutGroup::layoutChildren() {
  const UISystem& system = UISystem::Current();
  // Both versions must match for the cached pointers to be reused. A later call may refill the
  // same vector, so callers should not keep references into it across a change to the UI or
  // hierarchy.
  if (childrenStructure_ == system.structureVersion() && childrenHierarchy_ == Transform::hierarchyVersion()) {
    return children_;
  }
  children_.clear();
  for (const Transform* child : transform()->children()) {
    GameObject* object = child->gameObject();
    RectTransform* rect = object->GetComponent<RectTransform>();
    if (rect && object->activeInHierarchy()) children_.push_back(LayoutChild{rect, LayoutUtility::ElementsOf(*rect)});
  }
  childrenStructure_ = system.structureVersion();
  childrenHierarchy_ = Transform::hierarchyVersion();
  return children_;
}

void LayoutGroup::ReadInputs(std::vector<double>& inputs) {
  inputs.clear();
  const Rect rect = rectTransform()->rect();
  inputs.insert(inputs.end(), {rect.width, rect.height});
  for (const LayoutChild& child : layoutChildren()) {
    const Vector2 size = child.rect->sizeDelta();
    // The instance ID makes the order count: swapping two children of equal size changes the list
    // although the sizes stay the same.
    inputs.insert(inputs.end(), {static_cast<double>(child.rect->GetInstanceID()), size.x, size.y});
    for (const ILayoutElement* element : child.elements) {
      inputs.insert(inputs.end(), {element->minWidth(), element->preferredWidth(), element->flexibleWidth(),
                                   element->minHeight(), element->preferredHeight(), element->flexibleHeight()});
    }
  }
}

void LayoutGroup::Rebuild(bool force) {
  if (!rectTransform()) return;
  ReadInputs(inputs_);
  // The group's own settings, such as padding, alignment and spacing, are not among the inputs.
  // Code that changes them needs SetDirty or `force` for the change to trigger a layout.
  if (!force && !dirty_ && inputs_ == builtInputs_) return;
  // The order matters: the first pass refreshes the children, and both input passes store their
  // totals before placement reads them.
  CalculateLayoutInputHorizontal();
  CalculateLayoutInputVertical();
  SetLayoutHorizontal();
  SetLayoutVertical();
  dirty_ = false;
  // Read again: placement wrote the children's sizes, which must not count as a change next time.
  ReadInputs(builtInputs_);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // A separate list of the rectangles, which stays as it is until the next horizontal input pass.
  rectChildren_.clear();
  for (const LayoutChild& child : layoutChildren()) rectChildren_.push_back(child.rect);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  const int alignment = static_cast<int>(childAlignment);
  // TextAnchor runs in rows of three, so the remainder is the column and the quotient the row.
  // MiddleRight is 5: 5 % 3 = 2 gives 1 on x, and 5 / 3 = 1 gives 0.5 on y.
  return axis == 0 ? static_cast<float>(alignment % 3) * 0.5f : static_cast<float>(alignment / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required =
      requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const float available = rectTransform()->rect().size()[axis];
  // With a width of 300, padding of 10 on both sides and content of 180, the surplus is 100 and
  // centred content starts at 10 + 50 = 60. Content that is too large makes the surplus negative,
  // so centred content sticks out equally beyond both padded edges.
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  Vector2 delta = child.sizeDelta();
  delta[axis] = size;
  // The size is written before the position because the overload called below reads it back to
  // account for the pivot. The setters here and there are called only on an actual difference.
  if (!delta.ExactlyEquals(child.sizeDelta())) child.SetSizeDelta(delta);
  SetChildAlongAxis(child, axis, pos);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  // Anchored to the left edge for x and the top edge for y.
  const float edge = axis == 0 ? 0.0f : 1.0f;
  Vector2 anchorMin = child.anchorMin();
  Vector2 anchorMax = child.anchorMax();
  anchorMin[axis] = edge;
  anchorMax[axis] = edge;
  if (!anchorMin.ExactlyEquals(child.anchorMin())) child.SetAnchorMin(anchorMin);
  if (!anchorMax.ExactlyEquals(child.anchorMax())) child.SetAnchorMax(anchorMax);
  // With both anchors on one edge, the size delta on this axis is the child's size.
  const float size = child.sizeDelta()[axis];
  const Vector2 pivot = child.pivot();
  Vector2 position = child.anchoredPosition();
  // The anchored position refers to the pivot, and y grows upwards while `pos` counts down from
  // the top. For pos 10, size 40 and a centred pivot, x becomes 30 and y becomes -30.
  position[axis] = axis == 0 ? pos + size * pivot.x : -(pos + size * (1.0f - pivot.y));
  if (!position.ExactlyEquals(child.anchoredPosition())) child.SetAnchoredPosition(position);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const LayoutChild& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
  if (!controlSize) {
    // A size the group does not control is fixed: minimum and preferred are both the current size,
    // so a lack of room never shrinks it.
    min = child.rect->sizeDelta()[axis];
    preferred = min;
    flexible = 0.0f;
  } else {
    min = LayoutUtility::GetMinSize(child.elements, axis);
    preferred = LayoutUtility::GetPreferredSize(child.elements, axis);
    flexible = LayoutUtility::GetFlexibleSize(child.elements, axis);
  }
  // This also applies to children whose size is not controlled: their cell grows, and the child is
  // aligned inside it.
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = combinedPadding;
  float totalPreferred = combinedPadding;
  float totalFlexible = 0.0f;
  // True for the axis across the line of children: y for a row, x for a column. Sizes there
  // combine by maximum, along the line by sum. Children of 100 and 50 with padding 20 and spacing
  // 10 need 120 across, or 180 along.
  const bool alongOtherAxis = isVertical != (axis == 1);
  for (const LayoutChild& child : layoutChildren()) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  if (!alongOtherAxis && !layoutChildren().empty()) {
    // The loop added a spacing after each child, but there is none after the last.
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = rectTransform()->rect().size()[axis];
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const float alignment = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical != (axis == 1);
  if (alongOtherAxis) {
    const float innerSize = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    for (const LayoutChild& child : layoutChildren()) {
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      // The child gets the inner size, but no less than its minimum and, unless flexible, no more
      // than its preferred size. With 280 inside, a minimum of 50 and a preferred size of 100, it
      // gets 100, or 280 if flexible. The inner max keeps the upper bound from falling below the
      // lower one.
      const float required = std::clamp(innerSize, min, std::max(min, flexible > 0.0f ? size : preferred));
      const float start = GetStartOffset(axis, required);
      if (controlSize) {
        SetChildAlongAxis(*child.rect, axis, start, required);
      } else {
        // The child keeps its size and is shifted within its cell: 100 wide in a cell of 280,
        // centred, it moves by 90.
        const float offsetInCell = (required - child.rect->sizeDelta()[axis]) * alignment;
        SetChildAlongAxis(*child.rect, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexibleMultiplier = 0.0f;
  // These totals were stored by the input pass for this axis and include the padding, so they
  // compare directly with the full size.
  const float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
  const float totalMin = axis == 0 ? minWidth() : minHeight();
  const float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
  const float surplus = size - totalPreferred;
  if (surplus > 0.0f) {
    if (totalFlexible == 0.0f) {
      // GetStartOffset adds the padding itself, so it is taken out of the total here.
      pos = GetStartOffset(axis, totalPreferred - static_cast<float>(axis == 0 ? padding.horizontal()
                                                                                : padding.vertical()));
    } else if (totalFlexible > 0.0f) {
      // Room beyond the preferred total is shared by flexible weight: 400 against 300 with weights
      // adding up to 2 gives 50 per unit.
      flexibleMultiplier = surplus / totalFlexible;
    }
  }
  float minMaxLerp = 0.0f;
  // Between the two totals, children grow evenly from minimum to preferred: a size of 250 between
  // 200 and 300 gives 0.5, so a child with 80 and 120 gets 100. Below the minimum total the factor
  // is 0 and the children run past the edge. Equal totals are skipped to avoid dividing by zero.
  if (totalMin != totalPreferred) minMaxLerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
  for (const LayoutChild& child : layoutChildren()) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    const float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(*child.rect, axis, pos, childSize);
    } else {
      const float offsetInCell = (childSize - child.rect->sizeDelta()[axis]) * alignment;
      SetChildAlongAxis(*child.rect, axis, pos + offsetInCell);
    }
    // Advances by the cell, not by the child's own size, so children that keep their size are
    // still spread out.
    pos += childSize + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  // The base call refreshes rectChildren(); the calculation itself reads layoutChildren().
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, vertical_);
}
void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, vertical_); }
void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, vertical_); }
void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, vertical_); }

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  // The walk starts at the object itself and only sets flags, on disabled groups too; no layout
  // runs here.
  for (const Transform* t = rect.transform(); t; t = t->parent()) {
    if (LayoutGroup* group = t->gameObject()->GetComponent<LayoutGroup>()) group->SetDirty();
  }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  rect.Resolve();
  for (LayoutGroup* group : rect.gameObject()->GetComponentsInChildren<LayoutGroup>()) {
    // Forcing skips the dirty and input checks, so each enabled group found is laid out even if
    // nothing changed.
    if (group->isActiveAndEnabled()) group->Rebuild(true);
  }
}

}  // namespace eng
