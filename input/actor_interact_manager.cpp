/*
 * Keeps weak references to the registered targets and to those the actor is inside, and turns box
 * tests into enter and exit calls. An Update with a live actor first walks the inside list for
 * targets that were left or have died, then the registered list for ones newly reached. Callbacks
 * run in the middle of both walks and may change either list.
 */
#include "input/actor_interact_manager.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/log.h"
#include "engine/core/math/mathf.h"

namespace InputNs {
namespace {

using TargetList = std::vector<eng::Ref<IInteractTarget>>;

bool Contains(const TargetList& list, const eng::Ref<IInteractTarget>& target) {
  return std::find(list.begin(), list.end(), target) != list.end();
}

// Removes the target by identity, wherever the callbacks have moved it.
void Erase(TargetList& list, const eng::Ref<IInteractTarget>& target) {
  const auto it = std::find(list.begin(), list.end(), target);
  if (it != list.end()) list.erase(it);
}

}  // namespace

void ActorInteractManager::RegistInteractItem(IInteractTarget* item) {
  const eng::Ref<IInteractTarget> target(item);
  // Targets are held weakly and compared by identity, which only engine objects have.
  if (!target) {
    eng::Log::Error("ActorInteractManager: an interact target must be a live engine object");
    return;
  }
  if (!Contains(_targets, target)) _targets.push_back(target);
}

void ActorInteractManager::UnregistInteractItem(IInteractTarget* item) {
  const eng::Ref<IInteractTarget> target(item);
  Erase(_targets, target);
  if (!Contains(_insideTargets, target)) return;
  // The registered entry is already gone at this point, so a target that registers itself again
  // from its exit callback keeps the new entry.
  if (IInteractActor* actor = _actor.get()) item->OnActorExit(actor);
  Erase(_insideTargets, target);
}

void ActorInteractManager::SetActor(IInteractActor* actor) {
  _actor = eng::Ref<IInteractActor>(actor);
  if (actor && !_actor) eng::Log::Error("ActorInteractManager: the actor must be a live engine object");
}

bool ActorInteractManager::CheckTarget(const IInteractTarget& target, const IInteractActor& actor) {
  const eng::Vector3 centre = target.CheckPoint();
  const eng::Vector2 range = target.CheckRange();
  const eng::Vector3 position = actor.Position();
  // The ranges are half extents: with a centre x of 10 and a range x of 2, positions from 8 to 12
  // pass, and y must pass as well.
  return eng::Mathf::Abs(centre.x - position.x) <= range.x && eng::Mathf::Abs(centre.y - position.y) <= range.y;
}

void ActorInteractManager::Update() {
  IInteractActor* actor = _actor.get();
  if (!actor) return;
  SendExits(*actor);
  SendEntries(*actor);
}

void ActorInteractManager::SendExits(IInteractActor& actor) {
  // Walking backwards keeps an erase from shifting entries still to be visited. Three entries give
  // i = 2, 1, 0, and an empty list gives no pass.
  for (std::size_t i = _insideTargets.size(); i-- > 0;) {
    // An exit callback may have removed several entries, which leaves this index past the end.
    if (i >= _insideTargets.size()) continue;
    // A copy, because the callback below can move or erase the element in the vector.
    const eng::Ref<IInteractTarget> target = _insideTargets[i];
    IInteractTarget* live = target.get();
    if (live && CheckTarget(*live, actor)) continue;
    if (live) live->OnActorExit(&actor);
    Erase(_insideTargets, target);
  }
}

void ActorInteractManager::SendEntries(IInteractActor& actor) {
  // Taken before any callback: with 3 targets at the start, a fourth appended by an entry callback
  // waits for the next Update.
  const std::size_t count = _targets.size();
  for (std::size_t i = 0; i < count && i < _targets.size(); ++i) {
    const eng::Ref<IInteractTarget> target = _targets[i];
    IInteractTarget* live = target.get();
    if (!live || Contains(_insideTargets, target) || !CheckTarget(*live, actor)) continue;
    live->OnActorEnter(&actor);
    // A target that unregistered itself during its own entry is not kept inside.
    if (Contains(_targets, target) && !Contains(_insideTargets, target)) _insideTargets.push_back(target);
  }
}

}  // namespace InputNs
