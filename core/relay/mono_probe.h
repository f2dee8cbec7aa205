/*
 * Raises the matching event directly from each engine callback, so subscribers run before that
 * callback returns, and passes any contact argument on unchanged.
 */
#pragma once
// Turns its object's lifecycle and 2D contact callbacks into events that code subscribes to.
#include "engine/core/component.h"
#include "engine/core/delegate.h"

namespace GameLib {

class MonoProbe : public eng::Behaviour {
 public:
  // No method here clears the subscriptions, OnDestroy included; a subscriber that leaves earlier
  // has to remove its own handler.
  eng::Event<> EnableEvent;
  eng::Event<> DisableEvent;
  eng::Event<> DestroyEvent;
  eng::Event<> StartEvent;
  eng::Event<eng::Collider2D*> TriggerEnterEvent;
  eng::Event<eng::Collider2D*> TriggerExitEvent;
  // Handlers get a reference to the caller's collision, not a copy.
  eng::Event<const eng::Collision2D&> ColliderEnterEvent;
  eng::Event<const eng::Collision2D&> ColliderExitEvent;

  // Reports no field, since the events are filled by code.
  template <class V>
  void Visit(V&) {}

  void OnTriggerEnter2D(eng::Collider2D* other) override { TriggerEnterEvent.Invoke(other); }
  void OnTriggerExit2D(eng::Collider2D* other) override { TriggerExitEvent.Invoke(other); }
  void OnCollisionEnter2D(const eng::Collision2D& collision) override { ColliderEnterEvent.Invoke(collision); }
  void OnCollisionExit2D(const eng::Collision2D& collision) override { ColliderExitEvent.Invoke(collision); }

 protected:
  void OnEnable() override { EnableEvent.Invoke(); }
  void OnDisable() override { DisableEvent.Invoke(); }
  void OnDestroy() override { DestroyEvent.Invoke(); }
  void Start() override { StartEvent.Invoke(); }
};

}  // namespace GameLib
