#pragma once
// A platform the player lands on only from above: solid when the player enters the trigger around it with its feet
// above the walking surface and not dashing, passable again when the player leaves the trigger.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"

class UnidirPlatform : public eng::Behaviour {
 public:
  // The platform's solid collider.
  eng::Ref<eng::Collider2D> platform;
  // Its world y marks the walking surface.
  eng::Ref<eng::GameObject> colliderTop;

  template <class V>
  void Visit(V& v) {
    v("platform", platform);
    v("colliderTop", colliderTop);
  }

 protected:
  void OnEnable() override;
  void OnTriggerEnter2D(eng::Collider2D* other) override;
  void OnTriggerExit2D(eng::Collider2D* other) override;
};
