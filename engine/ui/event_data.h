#pragma once
// What UI event handlers receive: the event system, and for pointer events the pointer's state.
#include "engine/core/game_object.h"
#include "engine/core/math/vector2.h"
#include "engine/core/object.h"

namespace eng {

class Camera;
class EventSystem;
class Graphic;
class GraphicRaycaster;

// One graphic under a screen point, as a raycaster reports it.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Ref<GraphicRaycaster> module;
  // The canvas's sorting order and the graphic's drawing index on it (higher is on top).
  int sortingOrder = 0;
  int depth = 0;
  // Position in the list of hits, topmost first.
  int index = 0;
  Vector2 screenPosition;
  // False when a canvas group above the graphic is not interactable: the hit still blocks what lies below, but
  // the event system sends it no events.
  bool interactable = true;

  bool isValid() const { return static_cast<bool>(gameObject); }
};

struct BaseEventData {
  Ref<EventSystem> eventSystem;
  // Set by a handler that has dealt with the event.
  bool used = false;
  void Use() { used = true; }
};

enum class PointerButton { Left, Right, Middle };

struct PointerEventData : BaseEventData {
  // -1 for the mouse's left button, the touch slot (0..9) for fingers.
  int pointerId = -1;
  PointerButton button = PointerButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  // The object the pointer is over (the lowest one in the hierarchy that received its enter event), the object
  // that received the press (or would take the click), and the object first hit by the press.
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  // The object that takes this press's drag (the nearest drag handler up from the pressed object), and whether
  // the drag has begun.
  Ref<GameObject> pointerDrag;
  bool dragging = false;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  bool eligibleForClick = false;
  int clickCount = 0;
  float clickTime = 0.0f;

  // The cameras of the canvases hit now and at the press (null for canvases without a UI camera).
  Camera* enterEventCamera() const;
  Camera* pressEventCamera() const;
};

}  // namespace eng
