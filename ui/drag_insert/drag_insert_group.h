#pragma once
// An ordered row of elements that the user reorders by dragging, and drags into other groups. Each element has a
// place marker under `placeParent` (which lays the markers out in sibling order); one more marker, the guard,
// stands last as the drop target for the end of the row.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_data.h"

namespace eng {
class GraphicRaycaster;
class Transform;
}  // namespace eng

namespace GameLib::UI {

class DragInsertElement;
class DragInsertPlaceMarker;

class DragInsertGroup : public eng::Behaviour {
 public:
  eng::Ref<DragInsertPlaceMarker> placeTemplate;
  eng::Ref<eng::Transform> placeParent;
  eng::Ref<eng::Transform> tempParent;  // not used
  eng::Ref<eng::Transform> elementParent;

  template <class V>
  void Visit(V& v) {
    v("placeTemplate", placeTemplate);
    v("placeParent", placeParent);
    v("tempParent", tempParent);
    v("elementParent", elementParent);
  }

  // At `index` when 0 <= index <= ElementCount(), else at the end.
  void AddElement(DragInsertElement* element, int index);
  // Destroys its marker at once; the element itself stays where it is.
  void RemoveElement(DragInsertElement* element);
  // Stops listening to the element's drags.
  void ReleaseElement(DragInsertElement* element);
  void ElementUpdateTrace();
  void ElementUpdateTrace(int index);
  void ForeachElement(const std::function<void(DragInsertElement*)>& callback) const;
  void ForeachElementReverse(const std::function<void(DragInsertElement*)>& callback) const;

  int ElementCount() const { return static_cast<int>(dragInsertElements_.size()); }
  const std::vector<eng::Ref<DragInsertElement>>& elements() const { return dragInsertElements_; }
  const std::vector<eng::Ref<DragInsertPlaceMarker>>& markers() const { return placeMakerList_; }
  int IndexOf(const DragInsertElement* element) const;
  int IndexOfMarker(const DragInsertPlaceMarker* marker) const;
  // The marker list's last entry, once the group has started.
  bool IsGuard(const DragInsertPlaceMarker* marker) const;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  // Null outside the list or for a destroyed marker.
  DragInsertPlaceMarker* MarkerAt(int index) const;
  // Instantiated under placeParent, its index the marker list's length; not yet in the list.
  DragInsertPlaceMarker* MakeMarker();
  void OnElementDrag(DragInsertElement* element, const eng::PointerEventData& eventData);
  void OnElementDrop(DragInsertElement* element);
  void MoveGroupElement(int from, int to);

  std::vector<eng::Ref<DragInsertElement>> dragInsertElements_;
  std::vector<eng::Ref<DragInsertPlaceMarker>> placeMakerList_;
  eng::Ref<eng::GraphicRaycaster> graphicRaycaster_;
  std::vector<eng::RaycastResult> raycastResults_;
};

}  // namespace GameLib::UI
