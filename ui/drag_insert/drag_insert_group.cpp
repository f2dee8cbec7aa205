/*
 * Keeps two parallel lists, in which the element at position i belongs to the marker at position
 * i; once Start has run, the marker list has one more entry, the guard, at its end. Adding,
 * removing and moving change both lists with the same indices. The elements' drag events reach
 * OnElementDrag, which raycasts for a marker under the pointer and either reorders this row or
 * hands the element to another group. After a change the markers are told to glide their elements
 * into place.
 */
#include "ui/drag_insert/drag_insert_group.h"

#include <algorithm>
#include <string>

#include "core/event/event_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic_raycaster.h"
#include "ui/drag_insert/drag_insert_element.h"
#include "ui/drag_insert/drag_insert_event.h"
#include "ui/drag_insert/drag_insert_place_marker.h"
#include "util/extensions.h"
#include "util/game_util.h"

namespace GameLib::UI {
namespace {

using EventManageNs::EventManager;

// The identity of a group's listeners for one element.
std::string IdentityOf(const DragInsertElement* element) { return std::to_string(element->GetInstanceID()); }

// Compares the raw pointer behind each reference and gives -1 when nothing matches. A null `item`
// would match the first entry whose object is gone.
template <class T>
int IndexIn(const std::vector<eng::Ref<T>>& list, const T* item) {
  const auto it =
      std::find_if(list.begin(), list.end(), [item](const eng::Ref<T>& entry) { return entry.get() == item; });
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

int DragInsertGroup::IndexOf(const DragInsertElement* element) const { return IndexIn(dragInsertElements_, element); }

int DragInsertGroup::IndexOfMarker(const DragInsertPlaceMarker* marker) const {
  return IndexIn(placeMakerList_, marker);
}

bool DragInsertGroup::IsGuard(const DragInsertPlaceMarker* marker) const {
  // The empty check must come first, since back() on an empty vector is undefined.
  return !placeMakerList_.empty() && placeMakerList_.back().get() == marker;
}

void DragInsertGroup::Start() {
  graphicRaycaster_ = gameObject()->GetComponentInParent<eng::GraphicRaycaster>();
  if (!graphicRaycaster_) {
    eng::Log::ErrorF("DragInsertGroup {0}: no GraphicRaycaster among its parents; drags do nothing", name());
  }
  // Elements added before Start already have their markers in the list, so appending puts the
  // guard last. Later inserts use an index of at most ElementCount(), which lands in front of it.
  placeMakerList_.emplace_back(MakeMarker());  // the guard
}

void DragInsertGroup::OnDisable() {
  for (const eng::Ref<DragInsertElement>& element : dragInsertElements_) {
    // Drops only the listeners; both lists and the markers stay as they are.
    if (element) ReleaseElement(element.get());
  }
}

DragInsertPlaceMarker* DragInsertGroup::MakeMarker() {
  DragInsertPlaceMarker* marker = GameUtil::Instantiate(&*placeTemplate, &*placeParent);
  marker->Init(this, static_cast<int>(placeMakerList_.size()));
  return marker;
}

// Element and marker go in at the same index, which keeps the lists parallel. In a started row of
// three, index 1 puts both at position 1, while -1 or 7 becomes 3, the position just before the
// guard.
void DragInsertGroup::AddElement(DragInsertElement* element, int index) {
  const std::string identity = IdentityOf(element);
  EventManager::AddListener<DragInsertEvent, DragInsertElement*, eng::PointerEventData>(
      this, DragInsertEvent::OnBeginDrag, [](DragInsertElement*, const eng::PointerEventData&) {}, 0, element,
      identity);
  // The identity string is what ReleaseElement removes these listeners by, so both places must
  // build it with IdentityOf.
  EventManager::AddListener<DragInsertEvent, DragInsertElement*, eng::PointerEventData>(
      this, DragInsertEvent::OnDrag,
      [this](DragInsertElement* dragged, const eng::PointerEventData& data) { OnElementDrag(dragged, data); }, 0,
      element, identity);
  EventManager::AddListener<DragInsertEvent, DragInsertElement*, eng::PointerEventData>(
      this, DragInsertEvent::OnEndDrag,
      [this](DragInsertElement* dropped, const eng::PointerEventData&) { OnElementDrop(dropped); }, 0, element,
      identity);

  const int i = index >= 0 && index <= ElementCount() ? index : ElementCount();
  dragInsertElements_.insert(dragInsertElements_.begin() + i, eng::Ref<DragInsertElement>(element));

  DragInsertPlaceMarker* marker = MakeMarker();
  placeMakerList_.insert(placeMakerList_.begin() + i, eng::Ref<DragInsertPlaceMarker>(marker));
  // Must come before the glides are started: a marker without a target is treated like the guard
  // and StartTracing does nothing for it.
  marker->SetTarget(element);
  marker->transform()->SetSiblingIndex(i);

  element->transform()->SetParent(&*elementParent, true);
  element->transform()->SetSiblingIndex(i);
  // All markers restart, because an insertion shifts the places after it. An element still in the
  // user's hand is skipped by StartTracing.
  ElementUpdateTrace();
  // Raised last, so listeners find both lists already updated.
  EventManager::TriggerEvent(this, DragInsertEvent::OnGroupAdd, element);
}

void DragInsertGroup::RemoveElement(DragInsertElement* element) {
  const int k = IndexOf(element);
  if (k < 0) {
    eng::Log::ErrorF("DragInsertGroup {0}: RemoveElement of an element that is not in the group", name());
    return;
  }
  // Done while the element is known to be in the group, so that its later drag events no longer
  // reach this group.
  ReleaseElement(element);
  dragInsertElements_.erase(dragInsertElements_.begin() + k);
  // Fetched before the erase, after which position k holds the next marker. Since k is below
  // ElementCount(), the guard of a started group is never the one taken.
  DragInsertPlaceMarker* marker = placeMakerList_[static_cast<std::size_t>(k)].get();
  placeMakerList_.erase(placeMakerList_.begin() + k);
  if (marker != nullptr) eng::DestroyImmediate(marker->gameObject());
  ElementUpdateTrace();
  EventManager::TriggerEvent(this, DragInsertEvent::OnGroupRemove, element);
}

// Reads the element's instance ID, so it needs a live element; OnDisable checks each reference
// before calling it.
void DragInsertGroup::ReleaseElement(DragInsertElement* element) {
  const std::string identity = IdentityOf(element);
  EventManager::RemoveListener(this, DragInsertEvent::OnBeginDrag, identity);
  EventManager::RemoveListener(this, DragInsertEvent::OnDrag, identity);
  EventManager::RemoveListener(this, DragInsertEvent::OnEndDrag, identity);
}

void DragInsertGroup::ElementUpdateTrace() {
  for (const eng::Ref<DragInsertPlaceMarker>& marker : placeMakerList_) {
    if (marker) marker->StartTracing();
  }
}

void DragInsertGroup::ElementUpdateTrace(int index) {
  if (DragInsertPlaceMarker* marker = MarkerAt(index)) marker->StartTracing();
}

DragInsertPlaceMarker* DragInsertGroup::MarkerAt(int index) const {
  if (index < 0 || index >= static_cast<int>(placeMakerList_.size())) return nullptr;
  return placeMakerList_[static_cast<std::size_t>(index)].get();
}

// The callback may be given null for an element that has been destroyed. It must not add, remove
// or move elements, since that would disturb the vector being walked.
void DragInsertGroup::ForeachElement(const std::function<void(DragInsertElement*)>& callback) const {
  for (const eng::Ref<DragInsertElement>& element : dragInsertElements_) callback(element.get());
}

void DragInsertGroup::ForeachElementReverse(const std::function<void(DragInsertElement*)>& callback) const {
  for (auto it = dragInsertElements_.rbegin(); it != dragInsertElements_.rend(); ++it) callback(it->get());
}

// The first marker under the pointer that does not stand for the dragged element decides.
void DragInsertGroup::OnElementDrag(DragInsertElement* element, const eng::PointerEventData& eventData) {
  if (!graphicRaycaster_) return;
  // Emptied first, so that hits from an earlier drag event cannot decide this one.
  raycastResults_.clear();
  graphicRaycaster_->Raycast(eventData, raycastResults_);
  for (const eng::RaycastResult& hit : raycastResults_) {
    if (!hit.gameObject) continue;
    auto* marker = hit.gameObject->GetComponent<DragInsertPlaceMarker>();
    // Skipping the dragged element's own marker keeps a pointer resting over its present place
    // from counting as a move. The guard has no element, so it passes this test.
    if (marker == nullptr || marker->TracingObject() == element) continue;
    DragInsertGroup* owner = marker->Group();
    if (owner == this) {
      const int from = IndexOf(element);
      int to = 0;
      if (IsGuard(marker)) {
        // Already last, so there is nothing to move.
        if (from == ElementCount() - 1) return;
        // The size counts the guard, so the last element's index is two less: with 4 elements and
        // 5 markers, `to` is 3.
        to = static_cast<int>(placeMakerList_.size()) - 2;
      } else {
        to = IndexOf(marker->TracingObject());
      }
      // Either index is -1 when its element is not in this group, and then nothing moves.
      if (from >= 0 && to >= 0) MoveGroupElement(from, to);
    } else if (owner != nullptr) {
      const int a = owner->IndexOfMarker(marker);
      const int n = static_cast<int>(owner->markers().size());
      // Leaving first releases this group's listeners, so the remaining events of the same drag
      // are handled by the new owner alone.
      RemoveElement(element);
      owner->AddElement(element, a == n - 1 && a > 0 ? a - 1 : a);
    }
    // One marker decides per drag event. After a hand-over the remaining hits may also refer to
    // the marker that RemoveElement has just destroyed.
    return;
  }
}

// Moves both lists alike and then restarts the glides of the places in between. Going from 1 to 3
// restarts markers 1 and 2; marker 3 now belongs to the dragged element, which follows the pointer
// until OnElementDrop. Both indices must be valid element positions, as OnElementDrag ensures.
void DragInsertGroup::MoveGroupElement(int from, int to) {
  Extensions::MoveElement(&dragInsertElements_, from, to);
  Extensions::MoveElement(&placeMakerList_, from, to);
  const auto at = static_cast<std::size_t>(to);
  if (dragInsertElements_[at]) dragInsertElements_[at]->transform()->SetSiblingIndex(to);
  // The marker's sibling index has to follow its list position, because placeParent lays the
  // markers out in sibling order.
  if (placeMakerList_[at]) placeMakerList_[at]->transform()->SetSiblingIndex(to);
  for (int i = std::min(from, to); i <= std::max(from, to); ++i) {
    if (i != to) ElementUpdateTrace(i);
  }
}

// Ends a drag by gliding the element from where it was let go to its marker. The marker is found
// through its element, so moves made during the drag need no tracking here.
void DragInsertGroup::OnElementDrop(DragInsertElement* element) {
  const auto standsFor = [element](const eng::Ref<DragInsertPlaceMarker>& m) {
    return m && m->TracingObject() == element;
  };
  const auto it = std::find_if(placeMakerList_.begin(), placeMakerList_.end(), standsFor);
  if (it == placeMakerList_.end()) return;
  element->transform()->SetSiblingIndex(static_cast<int>(it - placeMakerList_.begin()));
  (*it)->StartTracing();
}

}  // namespace GameLib::UI
