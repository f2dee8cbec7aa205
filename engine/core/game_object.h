#pragma once
// A named object in the world: one Transform, a list of components, an active flag and a layer.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {

class Transform;
class World;

class GameObject final : public Object {
 public:
  // Creates an active root object in the current world.
  static GameObject* Create(std::string name = "GameObject");
  ~GameObject() override;

  Transform* transform() const { return transform_; }
  World& world() const { return *world_; }

  bool activeSelf() const { return activeSelf_; }
  // Asked for every component at every stage: worked out once for each change to any object's activity.
  bool activeInHierarchy() const;
  // An object was switched on or off, moved to another parent, or finished being built: every object works out its
  // activity again when next asked.
  static void ActivityChanged() { ++activityEpoch_; }
  // Runs the enable or disable hooks of every affected component at once, in hierarchy order.
  void SetActive(bool active);

  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Constructs the component, runs Awake (and OnEnable when active and enabled) at once when the object is active
  // in the hierarchy; otherwise the hooks wait until it becomes active.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  // The first component that is a T (also an interface T), enabled or not. Answers are remembered per type until
  // the object's component list changes, so repeated lookups on hot paths (ray hits) cost one short scan.
  template <class T>
  T* GetComponent() const {
    const std::type_index type = typeid(T);
    for (const auto& [cachedType, component] : lookupCache_) {
      if (cachedType == type) return static_cast<T*>(component);
    }
    T* found = nullptr;
    for (const auto& c : components_) {
      if ((found = dynamic_cast<T*>(c.get()))) break;
    }
    lookupCache_.emplace_back(type, static_cast<void*>(found));
    return found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // Depth first, this object first; inactive objects are skipped unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Kept across scene loads (set on a root object; children go with it).
  bool keptAcrossScenes() const;

 private:
  friend class World;
  friend class Transform;
  GameObject(World& world, std::string name);
  void Attach(std::unique_ptr<Component> component);

  World* world_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  // (requested type, answer as void*: the T* of GetComponent<T>, which may sit at an offset in its component).
  mutable std::vector<std::pair<std::type_index, void*>> lookupCache_;
  bool activeSelf_ = true;
  bool underConstruction_ = false;  // a tree being built by Instantiate runs no hooks until it is complete
  static inline std::uint64_t activityEpoch_ = 1;
  mutable std::uint64_t activeEpoch_ = 0;  // the epoch activeCached_ was worked out in
  mutable bool activeCached_ = false;
  bool keepAcrossScenes_ = false;
  bool destroyScheduled_ = false;
  bool destroying_ = false;
  int layer_ = 0;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

// Deferred destroy: takes effect at the end of the frame; until then the object is alive.
void Destroy(Object* object);
// Destroys at once, running the disable and destroy hooks now.
void DestroyImmediate(Object* object);
// Marks a root object to survive scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace eng

#include "engine/core/transform.h"

namespace eng {

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->children()) {
    if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : transform_->children()) {
    for (T* t : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    if (auto* found = t->gameObject()->GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace eng
