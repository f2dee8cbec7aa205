#pragma once
// Kills the player on every beginning trigger contact or collision; the respawn goes to the current checkpoint.
#include "engine/core/component.h"

class DeadZone : public eng::Behaviour {
 public:
  template <class V>
  void Visit(V&) {}

 protected:
  void OnTriggerEnter2D(eng::Collider2D* other) override;
  void OnCollisionEnter2D(const eng::Collision2D& collision) override;

 private:
  void Touched(const eng::Collider2D* other);
};
