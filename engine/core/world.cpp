/*
 * Keeps the game's objects alive and drives their hooks. objects_ owns each GameObject, while
 * roots_, dispatch_ and the two queues only refer to what it owns. Attaching a component gives it
 * a dispatch_ slot and, if its object is active, wakes and enables it and queues its Start; the
 * stage runners then call only components that have started and are active and enabled. Destroy
 * merely queues an object, and RunDeferredDestroys carries the work out. Hooks can re-enter these
 * methods, so flags are set before a hook is called, and loops that call hooks go by index or over
 * a copy.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace eng {

World::World() = default;

World::~World() {
  // Teardown runs no hooks: mark everything destroyed first so Refs held anywhere test false, then delete.
  for (auto& [raw, owned] : objects_) {
    for (auto& c : raw->components_) c->MarkDestroyed();
    raw->MarkDestroyed();
  }
  // Components go in a pass of their own, so each is deleted while all GameObjects still exist.
  for (auto& [raw, owned] : objects_) raw->components_.clear();
  objects_.clear();
}

// An exception ends here, so one failing hook does not cut short the loop that called it.
void World::Guarded(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(e.what());
  } catch (...) {
    Log::Error("unknown exception");
  }
}

// ---------------------------------------------------------------- creation

GameObject* World::CreateObject(std::string name, Transform* parent, bool underConstruction) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* object = owned.get();
  object->underConstruction_ = underConstruction;
  objects_.emplace(object, std::move(owned));
  auto transform = std::unique_ptr<Transform>(new Transform());
  transform->gameObject_ = object;
  object->transform_ = transform.get();
  // Added directly, not through OnComponentAttached, so the transform takes no dispatch_ slot and
  // gets no Awake here.
  object->components_.push_back(std::move(transform));
  if (parent) {
    object->transform_->parent_ = parent;
    parent->children_.push_back(object->transform_);
  } else {
    AddRoot(object->transform_);
  }
  return object;
}

void World::FinishConstruction(GameObject* root) {
  // Clearing the flag makes a second call a no-op, so the tree is not activated twice.
  if (!root || !root->underConstruction_) return;
  root->underConstruction_ = false;
  GameObject::ActivityChanged();
  if (root->activeInHierarchy()) ActivateTree(root);
}

void World::OnComponentAttached(Component* component) {
  // The size before the push is the new slot: with three entries the component gets index 3. It is
  // indexed before Awake runs, so a destroy from that hook finds the slot.
  dispatchIndex_[component] = dispatch_.size();
  dispatch_.push_back(component);
  if (component->gameObject_->activeInHierarchy()) AwakeAndEnable(component);
}

// ---------------------------------------------------------------- activity

void World::AwakeAndEnable(Component* component) {
  GameObject* object = component->gameObject_;
  if (!component->awoken_) {
    // Set before the call, so re-entry cannot run Awake twice. An Awake that throws still counts
    // as done.
    component->awoken_ = true;
    Guarded([&] { component->Awake(); });
    // Awake may have deactivated or destroyed its own object.
    if (!component->IsAlive() || !object->activeInHierarchy()) return;
  }
  auto* behaviour = dynamic_cast<Behaviour*>(component);
  // A disabled behaviour has had its Awake by now; OnEnable and Start wait until EnableBehaviour
  // comes back here.
  if (behaviour && !behaviour->enabled_) return;
  if (component->enableCalled_) return;
  component->enableCalled_ = true;
  Guarded([&] { component->OnEnable(); });
  QueueStart(component);
}

void World::DisableComponent(Component* component) {
  // Pairs each OnDisable with an earlier OnEnable; a component that was not enabled gets neither
  // hook nor error.
  if (!component->enableCalled_) return;
  component->enableCalled_ = false;
  Guarded([&] { component->OnDisable(); });
}

void World::EnableBehaviour(Behaviour* behaviour) {
  // On an inactive object nothing happens yet; ActivateTree picks the behaviour up later.
  if (behaviour->gameObject_->activeInHierarchy()) AwakeAndEnable(behaviour);
}

void World::QueueStart(Component* component) {
  // started_ limits Start to once per component, and pendingStart_ keeps repeated enabling from
  // queuing it twice.
  if (component->started_ || component->pendingStart_) return;
  component->pendingStart_ = true;
  pendingStarts_.emplace_back(component);
}

void World::ActivateTree(GameObject* object) {
  // By index: a hook may add components to this object.
  for (std::size_t i = 0; i < object->components_.size(); ++i) {
    if (!object->activeInHierarchy()) return;
    Component* c = object->components_[i].get();
    if (c != object->transform_) AwakeAndEnable(c);
  }
  // Copied because hooks run in the recursion may change the child list.
  const std::vector<Transform*> children = object->transform_->children_;
  for (Transform* child : children) {
    if (child->IsAlive() && child->gameObject_->activeInHierarchy()) ActivateTree(child->gameObject_);
  }
}

void World::DeactivateTree(GameObject* object) {
  for (std::size_t i = 0; i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    // Routines stop before OnDisable runs, so that hook finds none of the behaviour's earlier
    // routines running.
    if (auto* behaviour = dynamic_cast<Behaviour*>(c)) StopRoutinesOf(behaviour);
    DisableComponent(c);
  }
  const std::vector<Transform*> children = object->transform_->children_;
  for (Transform* child : children) {
    if (child->IsAlive() && child->gameObject_->activeSelf_) DeactivateTree(child->gameObject_);
  }
}

// ---------------------------------------------------------------- roots and lookup

void World::AddRoot(Transform* root, int index) {
  // With three roots, index 1 inserts between the first and second, 3 inserts at the end, and -1
  // or 4 appends.
  if (index < 0 || index > static_cast<int>(roots_.size())) {
    roots_.push_back(root);
  } else {
    roots_.insert(roots_.begin() + index, root);
  }
}

void World::RemoveRoot(Transform* root) { std::erase(roots_, root); }

namespace {
GameObject* FindIn(Transform* t, std::string_view name) {
  GameObject* object = t->gameObject();
  // An inactive object hides its whole subtree from the search.
  if (!object->activeInHierarchy()) return nullptr;
  if (object->name() == name) return object;
  for (Transform* child : t->children()) {
    if (GameObject* found = FindIn(child, name)) return found;
  }
  return nullptr;
}
}  // namespace

GameObject* World::Find(std::string_view name) const {
  for (Transform* root : roots_) {
    if (GameObject* found = FindIn(root, name)) return found;
  }
  return nullptr;
}

// ---------------------------------------------------------------- destruction

void World::Destroy(Object* object) {
  if (!object || !object->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    // A second request before the stage is dropped, so the object is queued once and lives on
    // until then.
    if (go->destroyScheduled_) return;
    go->destroyScheduled_ = true;
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(component)) {
      Log::Error("Destroying the transform component is not permitted. Destroy the GameObject instead.");
      return;
    }
    if (component->destroyScheduled_) return;
    component->destroyScheduled_ = true;
  } else {
    Log::Error("Destroy: " + object->ToString() + " is not owned by the world");
    return;
  }
  destroyQueue_.emplace_back(object);
}

void World::DestroyImmediate(Object* object) {
  if (!object || !object->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyObjectNow(go);
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(component)) {
      Log::Error("Destroying the transform component is not permitted. Destroy the GameObject instead.");
      return;
    }
    DestroyComponentNow(component);
  } else {
    Log::Error("DestroyImmediate: " + object->ToString() + " is not owned by the world");
  }
}

void World::RunDeferredDestroys() {
  // Hooks may schedule further destroys; they are taken in the same stage.
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> batch;
    // Swapping empties the queue first, so hooks can append to it without disturbing the batch
    // being walked.
    batch.swap(destroyQueue_);
    for (const Ref<Object>& ref : batch) {
      // The Ref reads null if the object has already gone, for example with its parent earlier in
      // the batch.
      if (Object* object = ref.get()) DestroyImmediate(object);
    }
  }
  CompactDispatchList();
}

void World::CallDestroyHooks(GameObject* object) {
  for (std::size_t i = 0; i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    // A component that was never awoken gets no OnDestroy. Parents are called before their
    // children.
    if (c->awoken_ && c != object->transform_) Guarded([&] { c->OnDestroy(); });
  }
  const std::vector<Transform*> children = object->transform_->children_;
  for (Transform* child : children) {
    if (child->IsAlive()) CallDestroyHooks(child->gameObject_);
  }
}

// Runs no hooks. The child links stay intact because DestroyObjectNow walks them afterwards.
void World::ForgetTree(GameObject* object) {
  for (Transform* child : object->transform_->children_) ForgetTree(child->gameObject_);
  for (auto& c : object->components_) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(c.get())) StopRoutinesOf(behaviour);
    auto it = dispatchIndex_.find(c.get());
    if (it != dispatchIndex_.end()) {
      // The slot is nulled rather than erased, so other indices and a RunHook loop in progress
      // stay valid.
      dispatch_[it->second] = nullptr;
      dispatchIndex_.erase(it);
    }
    c->MarkDestroyed();
  }
  object->MarkDestroyed();
}

void World::DestroyObjectNow(GameObject* object) {
  if (object->destroying_) return;
  object->destroying_ = true;
  if (object->activeInHierarchy()) DeactivateTree(object);
  // Hooks run before the tree is unlinked, so they still see parents and children in place.
  CallDestroyHooks(object);
  if (!objects_.count(object)) return;  // a hook already finished the job
  Transform* t = object->transform_;
  if (t->parent_) {
    std::erase(t->parent_->children_, t);
  } else {
    RemoveRoot(t);
  }
  ForgetTree(object);
  // Delete children before parents; each owns only its components.
  std::vector<GameObject*> order;
  // Each parent enters order before its children, and the reverse walk deletes from the leaves up.
  // For A with children B and C, and D under B, order is A, C, B, D and deletion runs D, B, C, A.
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    order.push_back(o);
    for (Transform* child : o->transform_->children_) stack.push_back(child->gameObject_);
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    // The extracted node owns the object until the end of this pass, so its components are deleted
    // before it.
    auto node = objects_.extract(*it);
    node.mapped()->components_.clear();
  }
}

void World::DestroyComponentNow(Component* component) {
  if (component->destroying_) return;
  component->destroying_ = true;
  if (auto* behaviour = dynamic_cast<Behaviour*>(component)) StopRoutinesOf(behaviour);
  // OnDisable comes before OnDestroy, as it does when a whole object is destroyed.
  DisableComponent(component);
  if (component->awoken_) Guarded([&] { component->OnDestroy(); });
  GameObject* object = component->gameObject_;
  auto it = dispatchIndex_.find(component);
  if (it != dispatchIndex_.end()) {
    dispatch_[it->second] = nullptr;
    dispatchIndex_.erase(it);
  }
  component->MarkDestroyed();
  auto& list = object->components_;
  auto pos = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
  // Erasing the owning entry frees the component, so it must not be touched below.
  if (pos != list.end()) list.erase(pos);
  object->lookupCache_.clear();
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // UnloadScene checks the keep flag on roots only, so on a child it would have no effect.
  if (object->transform_->parent_) {
    Log::Error("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  object->keepAcrossScenes_ = true;
}

void World::UnloadScene() {
  // Copied because DestroyObjectNow removes entries from roots_. A kept root keeps its whole
  // subtree.
  const std::vector<Transform*> roots = roots_;
  for (Transform* root : roots) {
    if (root->IsAlive() && !root->gameObject_->keepAcrossScenes_) DestroyObjectNow(root->gameObject_);
  }
  CompactDispatchList();
}

void World::CompactDispatchList() {
  // The index counts live components while dispatch_ also counts holes, so equal sizes mean
  // nothing to do. For A, null, C the sizes are 2 and 3, and C moves from slot 2 to 1. Run this
  // outside RunHook, which relies on slots staying put.
  if (dispatchIndex_.size() == dispatch_.size()) return;
  std::erase(dispatch_, nullptr);
  for (std::size_t i = 0; i < dispatch_.size(); ++i) dispatchIndex_[dispatch_[i]] = i;
}

// ---------------------------------------------------------------- frame stages

void World::RunStarts() {
  // Components enabled during this stage start in it too.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i].get();
    if (!c) continue;
    // Cleared even if Start is skipped below, so enabling the component again can requeue it.
    c->pendingStart_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    Guarded([&] { c->Start(); });
  }
  pendingStarts_.clear();
}

void World::RunHook(void (Component::*hook)()) {
  // Components created during the stage are not started yet and are skipped by the started test.
  const std::size_t count = dispatch_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = dispatch_[i];
    if (c && c->started_ && c->isActiveAndEnabled()) Guarded([&] { (c->*hook)(); });
  }
}

void World::RunFixedUpdates() { RunHook(&Component::FixedUpdate); }
void World::RunUpdates() { RunHook(&Component::Update); }
void World::RunLateUpdates() { RunHook(&Component::LateUpdate); }

// ---------------------------------------------------------------- engine routines

RoutineHandle World::StartRoutine(Behaviour* host, RoutinePtr routine) {
  if (!host || !routine) return {};
  if (!host->gameObject_->activeInHierarchy()) {
    Log::Error("Coroutine couldn't be started because the the game object '" + host->name() + "' is inactive!");
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->stack.push_back(std::move(routine));
  // Prunes finished routines here, so a host that starts many does not pile them up.
  std::erase_if(host->routines_, [](const auto& s) { return s->finished; });
  host->routines_.push_back(state);
  routines_.push_back(RunningRoutine{Ref<Behaviour>(host), state});
  // The first step runs at once, up to the first yield. It records the current frame, which stops
  // RunRoutines from stepping the routine again in that frame.
  StepRoutine(*state, Time::frameCount());
  return RoutineHandle(state);
}

void World::StepRoutine(RoutineState& state, long long frame) {
  state.lastStepFrame = frame;
  // Held by copy because MoveNext may stop this very routine, which empties the stack.
  RoutinePtr top = state.stack.back();
  bool more = false;
  try {
    more = top->MoveNext();
  } catch (const std::exception& e) {
    Log::Error(e.what());
    state.finished = true;
  } catch (...) {
    Log::Error("unknown exception");
    state.finished = true;
  }
  // Also true when the routine stopped itself during MoveNext; the stack is then empty and must
  // not reach pop_back.
  if (state.finished) {
    state.stack.clear();
    return;
  }
  if (!more) {
    state.stack.pop_back();
    if (state.stack.empty()) state.finished = true;
    return;
  }
  const YieldValue& value = top->Current();
  // A yielded routine runs on top of its caller from the next step. If the outer yields it in
  // frame 10 and it ends on its first step in 11, the outer resumes in 12. Any other value just
  // waits for the next step.
  if (value.IsRoutine() && value.AsRoutine()) state.stack.push_back(value.AsRoutine());
}

void World::RunRoutines(long long frame) {
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Copied because a step may start routines and reallocate routines_.
    std::shared_ptr<RoutineState> state = routines_[i].state;
    if (state->finished || state->lastStepFrame == frame) continue;
    if (!routines_[i].host) {
      state->finished = true;
      continue;
    }
    StepRoutine(*state, frame);
  }
  std::erase_if(routines_, [](const RunningRoutine& r) { return r.state->finished; });
}

void World::StopRoutine(const RoutineHandle& handle) {
  if (!handle.state()) return;
  // Only marks the routine; RunRoutines removes its entry at the end of a later pass.
  handle.state()->finished = true;
  handle.state()->stack.clear();
}

void World::StopRoutinesOf(Behaviour* host) {
  for (auto& state : host->routines_) {
    state->finished = true;
    state->stack.clear();
  }
  host->routines_.clear();
}

}  // namespace eng
