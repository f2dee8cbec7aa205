#pragma once
// Tells registered interactables, once a frame, when the actor enters or leaves their boxes. With no actor set (the
// game sets none) it stays idle.
#include <vector>

#include "core/singleton/singleton_mono.h"
#include "engine/core/object.h"
#include "input/i_interact_actor.h"
#include "input/i_interact_target.h"

namespace InputNs {

class ActorInteractManager : public SingletonMono<ActorInteractManager> {
 public:
  // Appends the target unless it is registered already. Targets and the actor are engine objects (held weakly);
  // anything else is logged and ignored.
  void RegistInteractItem(IInteractTarget* item);
  // Forgets the target; when the actor was inside it, it is sent the exit first (only while an actor is set).
  void UnregistInteractItem(IInteractTarget* item);
  // Replaces the actor without re-testing or sending exits to the targets the previous actor was in.
  void SetActor(IInteractActor* actor);

  // Box edges count as inside; z does not count.
  static bool CheckTarget(const IInteractTarget& target, const IInteractActor& actor);

  const std::vector<eng::Ref<IInteractTarget>>& targets() const { return _targets; }
  const std::vector<eng::Ref<IInteractTarget>>& insideTargets() const { return _insideTargets; }

 protected:
  // All exits, then all entries. The callbacks may register or unregister targets, so every step re-reads the lists
  // and a target is found again by identity before it is moved.
  void Update() override;

 private:
  void SendExits(IInteractActor& actor);
  void SendEntries(IInteractActor& actor);

  eng::Ref<IInteractActor> _actor;
  // Registration order, each at most once.
  std::vector<eng::Ref<IInteractTarget>> _targets;
  // Order of entry.
  std::vector<eng::Ref<IInteractTarget>> _insideTargets;
};

}  // namespace InputNs
