/*
 * Creation and destruction go through the World, which the static and free functions reach via
 * Engine::Current(). An object is active only if its own flag and those of its ancestors allow it,
 * so the answer is cached against an epoch shared by all objects. SetActive compares that answer
 * before and after its change to choose which hooks run.
 */
#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace eng {

GameObject::GameObject(World& world, std::string name) : world_(&world) { SetName(std::move(name)); }

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return Engine::Current().world().CreateObject(std::move(name)); }

bool GameObject::activeInHierarchy() const {
  if (activeEpoch_ == activityEpoch_) return activeCached_;
  bool active = activeSelf_ && !underConstruction_;
  if (active) {
    const Transform* parent = transform_->parent();
    active = !parent || parent->gameObject()->activeInHierarchy();
  }
  activeCached_ = active;
  activeEpoch_ = activityEpoch_;
  return active;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the flag changes; under an inactive parent both answers are false and no hooks
  // run.
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  ActivityChanged();
  const bool now = activeInHierarchy();
  if (was && !now) world_->DeactivateTree(this);
  if (!was && now) world_->ActivateTree(this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  // A remembered null could now be wrong, so answers are dropped before the world is told.
  lookupCache_.clear();
  world_->OnComponentAttached(raw);
}

bool GameObject::keptAcrossScenes() const { return transform_->root()->gameObject()->keepAcrossScenes_; }

void Destroy(Object* object) { Engine::Current().world().Destroy(object); }
void DestroyImmediate(Object* object) { Engine::Current().world().DestroyImmediate(object); }
void DontDestroyOnLoad(GameObject* object) { Engine::Current().world().DontDestroyOnLoad(object); }

}  // namespace eng
