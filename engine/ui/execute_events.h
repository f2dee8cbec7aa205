#pragma once
// Sending one UI event to the handlers on an object: every enabled component of an active object that implements
// the handler interface H, in component order. Each handler call is guarded: an exception is logged and the other
// handlers still run.
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng {

class ExecuteEvents {
 public:
  // Whether the object has a handler for H that would receive an event now.
  template <class H>
  static bool CanHandle(const GameObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    for (H* handler : object->GetComponents<H>()) {
      if (Receives(handler)) return true;
    }
    return false;
  }

  // Calls `call` on each handler for H on the object; false when there was none.
  template <class H, class Data>
  static bool Execute(GameObject* object, Data& data, void (H::*call)(Data&)) {
    if (!CanHandle<H>(object)) return false;
    const Ref<GameObject> alive(object);
    for (H* handler : object->GetComponents<H>()) {
      if (!alive || !Receives(handler)) continue;
      World::Guarded([&] { (handler->*call)(data); });
    }
    return true;
  }

  // The object itself or the nearest ancestor that handles H; null when none does.
  template <class H>
  static GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* at = object; at;) {
      if (CanHandle<H>(at)) return at;
      const Transform* parent = at->transform()->parent();
      at = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
  }

  // Sends the event to GetEventHandler<H>(object) and returns that object (null when nobody handled it).
  template <class H, class Data>
  static GameObject* ExecuteHierarchy(GameObject* object, Data& data, void (H::*call)(Data&)) {
    GameObject* handler = GetEventHandler<H>(object);
    if (handler) Execute<H>(handler, data, call);
    return handler;
  }

 private:
  template <class H>
  static bool Receives(H* handler) {
    const auto* component = dynamic_cast<const Component*>(handler);
    return component && component->isActiveAndEnabled();
  }
};

}  // namespace eng
