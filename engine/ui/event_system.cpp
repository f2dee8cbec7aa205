/*
 * Keeps the selected object and merges the hits of the registered raycasters into one list,
 * topmost first. An event system is registered with the UI system while it is enabled. Changing
 * the selection runs deselect and then select handlers, with a flag that drops changes requested
 * from inside them.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/ui_system.h"

namespace eng {

EventSystem::~EventSystem() {
  // Still set only when no OnDisable came before, since that clears the pointer.
  if (system_) system_->RemoveEventSystem(*this);
}

EventSystem* EventSystem::current() {
  const UISystem* system = UISystem::Existing();
  return system ? system->currentEventSystem() : nullptr;
}

void EventSystem::OnEnable() {
  system_ = &UISystem::Current();
  system_->AddEventSystem(*this);
}

void EventSystem::OnDisable() {
  if (system_) system_->RemoveEventSystem(*this);
  system_ = nullptr;
}

void EventSystem::Start() {
  if (GameObject* first = firstSelectedGameObject.get()) SetSelectedGameObject(first);
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  if (selecting_) return;
  if (selected == selected_.get()) return;
  selecting_ = true;
  BaseEventData data;
  data.eventSystem = this;
  const Ref<GameObject> previous = selected_;
  // Stored before either handler runs, so a deselect handler already sees the new selection as
  // current. Reading it again for the select call, instead of using the raw argument, covers an
  // object destroyed by the deselect handler.
  selected_ = selected;
  if (GameObject* old = previous.get()) ExecuteEvents::Execute<IDeselectHandler>(old, data, &IDeselectHandler::OnDeselect);
  if (GameObject* now = selected_.get()) ExecuteEvents::Execute<ISelectHandler>(now, data, &ISelectHandler::OnSelect);
  selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  const UISystem& system = UISystem::Current();
  struct Batch {
    int sortingOrder;
    int drawingIndex;
    std::vector<RaycastResult> hits;
  };
  std::vector<Batch> batches;
  for (GraphicRaycaster* raycaster : system.raycasters()) {
    const Canvas* canvas = raycaster->canvas();
    if (!canvas) continue;
    Batch batch{canvas->sortingOrder, system.DrawingIndexOf(*canvas), {}};
    raycaster->Raycast(eventData, batch.hits);
    if (!batch.hits.empty()) batches.push_back(std::move(batch));
  }
  // Canvases drawn later lie on top.
  std::stable_sort(batches.begin(), batches.end(), [](const Batch& x, const Batch& y) {
    // Order/index pairs 0/0, 5/1 and 5/2 come out as 5/2, 5/1, 0/0.
    if (x.sortingOrder != y.sortingOrder) return x.sortingOrder > y.sortingOrder;
    return x.drawingIndex > y.drawingIndex;
  });
  for (Batch& batch : batches) {
    for (RaycastResult& hit : batch.hits) {
      // Numbered across canvases: after a first batch of three hits, the next one starts at 3.
      hit.index = static_cast<int>(results.size());
      results.push_back(std::move(hit));
    }
  }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const UISystem* system = UISystem::Existing();
  // Reads the stored hit without a new raycast; an unknown pointer id counts as over nothing.
  const PointerEventData* pointer = system ? system->pointers().Find(pointerId) : nullptr;
  return pointer && pointer->pointerCurrentRaycast.isValid();
}

}  // namespace eng
