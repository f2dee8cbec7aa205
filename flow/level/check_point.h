#pragma once
// A respawn point of a level. The player touching it makes it the current one, which outlives the level: the
// respawn checks whether it still exists.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace LevelNs {

class CheckPoint : public eng::Behaviour {
 public:
  // Replaces the checkpoint's own position as the respawn point when set.
  eng::Ref<eng::Transform> overridePos;

  template <class V>
  void Visit(V& v) {
    v("overridePos", overridePos);
  }

  // The last checkpoint the player touched; never cleared, empty once its level is destroyed.
  static CheckPoint* Current();
  static void SetCurrent(CheckPoint* checkPoint);

  eng::Transform* GetPoint() const;

 protected:
  void OnTriggerEnter2D(eng::Collider2D* other) override;
};

}  // namespace LevelNs
