#pragma once
// An element of a drag-insert group: while the cached flag "EditDeck" is true it can be dragged, follows the
// pointer, and reports its drags on the event bus for its group to act on.
#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/ui/event_handlers.h"

namespace GameLib::UI {

class DragInsertElement : public eng::Behaviour,
                          public eng::IBeginDragHandler,
                          public eng::IDragHandler,
                          public eng::IEndDragHandler {
 public:
  template <class V>
  void Visit(V&) {}

  bool isDragging() const { return isDragging_; }

  void OnBeginDrag(eng::PointerEventData& eventData) override;
  void OnDrag(eng::PointerEventData& eventData) override;
  void OnEndDrag(eng::PointerEventData& eventData) override;

 protected:
  // Follows the pointer, keeping the offset it was grabbed at.
  void Update() override;

 private:
  static bool EditAllowed();

  eng::Vector2 dragOffset_;
  eng::Vector2 pointer_;  // the pointer's screen position as of its latest drag event
  bool isDragging_ = false;
};

}  // namespace GameLib::UI
