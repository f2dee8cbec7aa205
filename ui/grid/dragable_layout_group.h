#pragma once
// A grid whose children the player drags to another slot: the dragged child follows the pointer and the others
// close up around it, jumping to their new slots.
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "ui/grid/slot_grid_layout_group.h"

namespace eng {
class Camera;
class RectTransform;
}  // namespace eng

class DragableLayoutGroup : public SlotGridLayoutGroup,
                            public eng::IBeginDragHandler,
                            public eng::IDragHandler,
                            public eng::IEndDragHandler {
 public:
  template <class V>
  void Visit(V& v) {
    VisitSlotGrid(v);
  }

  void OnBeginDrag(eng::PointerEventData& eventData) override;
  void OnDrag(eng::PointerEventData& eventData) override;
  void OnEndDrag(eng::PointerEventData& eventData) override;

  // The slot nearest the point; ties go to the lower index; 0 without children.
  int GetNewIndex(eng::Vector2 localPoint) const;
  // Every child but the dragged one to its slot; destroyed children are passed over.
  void UpdateChildrenPositions();
  // The direct children with a rectangle, inactive ones included, in sibling order.
  void CacheChildren();

  const std::vector<eng::Ref<eng::RectTransform>>& childObjects() const { return childObjects_; }
  eng::RectTransform* draggingObject() const { return draggingObject_.get(); }

 protected:
  void Start() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { UpdateChildrenPositions(); }
  void SetLayoutVertical() override { UpdateChildrenPositions(); }

 private:
  bool LocalPoint(const eng::PointerEventData& eventData, eng::Vector2& local) const;

  eng::Vector2 offset_;
  eng::Ref<eng::RectTransform> draggingObject_;
  int originalIndex_ = 0;
  std::vector<eng::Ref<eng::RectTransform>> childObjects_;
};
