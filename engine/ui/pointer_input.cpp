/*
 * Turns mouse and touch state into pointer events for UI objects. Process feeds each tracked
 * pointer to ProcessPointer, which raycasts, derives press and release from the previous state,
 * then runs EnterAndExit followed by Press, Drag or Release. The PointerEventData kept per pointer
 * carries the press, drag and click state from frame to frame. Handlers may destroy objects or the
 * event system at any step, so objects are held as Ref and read again after handlers have run.
 */
#include "engine/ui/pointer_input.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/input/mouse.h"
#include "engine/input/touchscreen.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"

namespace eng {
namespace {

// The object and its ancestors, nearest first.
std::vector<Ref<GameObject>> Chain(GameObject* object) {
  std::vector<Ref<GameObject>> chain;
  for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
    chain.emplace_back(t->gameObject());
  }
  return chain;
}

bool Contains(const std::vector<Ref<GameObject>>& chain, const Ref<GameObject>& object) {
  return std::find(chain.begin(), chain.end(), object) != chain.end();
}

}  // namespace

const PointerEventData* PointerInput::Find(int pointerId) const {
  const auto found = pointers_.find(pointerId);
  // Points into the map: for a finger it is valid until the slot is erased on lift.
  return found == pointers_.end() ? nullptr : &found->second.data;
}

void PointerInput::Process(EventSystem* eventSystem) {
  if (!eventSystem) return;
  const Ref<EventSystem> alive(eventSystem);

  const Mouse& mouse = InputSystem::mouse();
  const Vector2 mousePosition = mouse.position().ReadValue().AsVector2();
  const bool mouseDown = mouse.button(MouseButton::Left).ReadValue().x > 0.5f;
  // Sticky: a mouse still at the origin and unpressed creates no pointer, but once used it stays
  // tracked even if it returns to the origin.
  mouseUsed_ = mouseUsed_ || mouseDown || !mousePosition.ExactlyEquals(Vector2());
  if (mouseUsed_) {
    Pointer& pointer = pointers_[-1];
    pointer.data.pointerId = -1;
    ProcessPointer(*eventSystem, pointer, mousePosition, mouseDown);
  }

  if (const Touchscreen* touchscreen = Touchscreen::current()) {
    for (int slot = 0; slot < Touchscreen::kSlotCount && alive; ++slot) {
      const InputControl& touch = touchscreen->touch(slot);
      const bool down = touch.children()[0]->ReadValue().x > 0.5f;
      const auto tracked = pointers_.find(slot);
      // An idle slot is skipped, but a tracked one gets one more pass after lifting so that its
      // release is sent.
      if (!down && tracked == pointers_.end()) continue;
      Pointer& pointer = pointers_[slot];
      pointer.data.pointerId = slot;
      ProcessPointer(*eventSystem, pointer, touch.children()[1]->ReadValue().AsVector2(), down);
      if (!down) {
        // Follows the release inside ProcessPointer, so the click still sees the finger over its
        // object. Erasing the slot lets the next touch start fresh, with no delta from the old
        // position.
        EnterAndExit(pointer, nullptr);
        pointers_.erase(slot);
      }
    }
  }
}

void PointerInput::ProcessPointer(EventSystem& eventSystem, Pointer& pointer, Vector2 position, bool down) {
  PointerEventData& data = pointer.data;
  data.eventSystem = &eventSystem;
  // Taken before the position is overwritten. The first sighting has no earlier position, so its
  // delta is zero.
  data.delta = pointer.seen ? position - data.position : Vector2();
  data.position = position;
  data.used = false;
  pointer.seen = true;

  eventSystem.RaycastAll(data, hits_);
  data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
  // A hit that is not interactable hides what lies below it and takes no events itself.
  GameObject* target = data.pointerCurrentRaycast.interactable ? data.pointerCurrentRaycast.gameObject.get() : nullptr;

  // Both edges compare with the stored state and must be computed before it is updated. A press
  // and release that both fall between two calls leave no edge.
  const bool pressed = down && !pointer.down;
  const bool released = !down && pointer.down;
  pointer.down = down;
  const Ref<EventSystem> alive(&eventSystem);
  EnterAndExit(pointer, target);
  // An enter handler may have destroyed the event system.
  if (pressed && alive) Press(eventSystem, pointer, target);
  if (down && !pressed && alive) Drag(eventSystem, pointer);
  // Runs even when the event system is gone, so the pressed object still gets its pointer up and
  // the press state is cleared.
  if (released) Release(pointer, target);
}

// Moving from C in A/B/C to D in A/D exits C, then B, and enters D; A is in both chains and hears
// nothing. A null object gives an empty chain, so the whole old chain exits.
void PointerInput::EnterAndExit(Pointer& pointer, GameObject* entered) {
  PointerEventData& data = pointer.data;
  const Ref<GameObject> next(entered);
  if (data.pointerEnter == next) return;
  // Both chains are captured before a handler runs, so reparenting or destroying objects meanwhile
  // does not disturb the walk.
  const std::vector<Ref<GameObject>> left = Chain(data.pointerEnter.get());
  const std::vector<Ref<GameObject>> reached = Chain(entered);
  // Objects shared by both chains (the common ancestor and above) neither exit nor enter.
  for (const Ref<GameObject>& object : left) {
    if (Contains(reached, object)) break;
    if (GameObject* alive = object.get()) {
      ExecuteEvents::Execute<IPointerExitHandler>(alive, data, &IPointerExitHandler::OnPointerExit);
    }
  }
  // Set between the two loops: exit handlers still see the old object in pointerEnter, enter
  // handlers the new one.
  data.pointerEnter = next;
  for (const Ref<GameObject>& object : reached) {
    if (Contains(left, object)) break;
    if (GameObject* alive = object.get()) {
      ExecuteEvents::Execute<IPointerEnterHandler>(alive, data, &IPointerEnterHandler::OnPointerEnter);
    }
  }
}

void PointerInput::Press(EventSystem& eventSystem, Pointer& pointer, GameObject* target) {
  PointerEventData& data = pointer.data;
  // Selecting or pointer down may destroy the target; the later lookups read it through this Ref.
  const Ref<GameObject> pressedOn(target);
  data.eligibleForClick = true;
  data.delta = Vector2();
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;

  // Null when nothing under the pointer takes selection, which clears the current selection.
  GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(target);
  if (selectable != eventSystem.currentSelectedGameObject()) eventSystem.SetSelectedGameObject(selectable);

  GameObject* handler =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(pressedOn.get(), data, &IPointerDownHandler::OnPointerDown);
  // Without a down handler the press goes to what would take the click.
  if (!handler) handler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(pressedOn.get());

  const float now = Time::unscaledTime();
  // clickTime still holds the previous press here. Presses on one handler at 1.0, 1.2 and 1.4
  // seconds count 1, 2, 3, as each gap is under 0.3; one at 1.8 starts again at 1.
  const bool again = handler && pointer.lastPress.get() == handler && now - data.clickTime < kDoubleClickTime;
  pointer.lastPress = handler;
  data.clickCount = again ? data.clickCount + 1 : 1;
  data.clickTime = now;
  data.pointerPress = handler;
  data.rawPointerPress = pressedOn;
  // Just the candidate for dragging; the drag begins once the pointer has moved far enough.
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(pressedOn.get());
  data.dragging = false;
}

void PointerInput::Drag(EventSystem& eventSystem, Pointer& pointer) {
  PointerEventData& data = pointer.data;
  GameObject* dragged = data.pointerDrag.get();
  if (!dragged) return;
  if (!data.dragging) {
    const float threshold = static_cast<float>(eventSystem.pixelDragThreshold);
    // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100 and
    // starts the drag, while (6, 7) gives 85 and does not. The distance is from the press
    // position, so slow movement adds up.
    if ((data.position - data.pressPosition).sqrMagnitude() < threshold * threshold) return;
    data.dragging = true;
    ExecuteEvents::Execute<IBeginDragHandler>(dragged, data, &IBeginDragHandler::OnBeginDrag);
    // The drag belongs to another object than the press: the press ends here, without a click.
    if (GameObject* pressed = data.pointerPress.get(); pressed && pressed != data.pointerDrag.get()) {
      ExecuteEvents::Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
      data.eligibleForClick = false;
      data.pointerPress = nullptr;
      data.rawPointerPress = nullptr;
    }
  }
  // Read again because the handlers above may have destroyed the object or changed pointerDrag.
  // The frame that begins a drag also sends its first drag event, and a pointer at rest sends
  // none.
  if (GameObject* still = data.pointerDrag.get(); still && !data.delta.ExactlyEquals(Vector2())) {
    ExecuteEvents::Execute<IDragHandler>(still, data, &IDragHandler::OnDrag);
  }
}

void PointerInput::Release(Pointer& pointer, GameObject* target) {
  PointerEventData& data = pointer.data;
  const Ref<GameObject> over(target);
  if (GameObject* pressed = data.pointerPress.get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
  }
  // Looked up after pointer up, whose handler may have changed the hierarchy. The click goes out
  // only if the object that took the press is also the click handler under the pointer, so
  // releasing over another child of the same button still clicks.
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get());
  if (GameObject* pressed = data.pointerPress.get(); pressed && pressed == clickHandler && data.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(pressed, data, &IPointerClickHandler::OnPointerClick);
  }
  // End drag comes after the click and is sent only for a drag that passed the threshold.
  if (GameObject* dragged = data.pointerDrag.get(); dragged && data.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(dragged, data, &IEndDragHandler::OnEndDrag);
  }
  // Clears the press but leaves lastPress, clickTime and clickCount, which the next press needs to
  // recognise a double click.
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerDrag = nullptr;
  data.dragging = false;
}

}  // namespace eng
