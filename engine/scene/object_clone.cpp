/*
 * Copies a live object tree in two passes. CopyObject first builds the objects and components,
 * recording each original and its copy; CloneFields then copies component fields and redirects
 * references through that record. The root is placed between the passes, and construction is
 * finished only after both, so hooks see complete fields. A failure in either pass destroys the
 * partial copy.
 */
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/type_names.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"

namespace eng {
namespace {

class TreeCloner {
 public:
  explicit TreeCloner(World& world) : world_(world) {}

  GameObject* Clone(GameObject* original, Transform* parent) {
    // Built as a detached root first: the original's children must not include the copy while it is walked, which
    // they would when the copy goes under the original itself.
    GameObject* root = world_.CreateObject(original->name() + " (Clone)", nullptr, true);
    try {
      CopyObject(*original, *root);
      Transform* source = original->transform();
      Transform* target = root->transform();
      if (parent) {
        // The parent is set before the local values, so the copy ends with the original's own
        // local placement under the new parent.
        target->SetParent(parent, false);
        target->SetLocalPosition(source->localPosition());
        target->SetLocalRotation(source->localRotation());
        target->SetLocalScale(source->localScale());
      } else {
        target->SetPosition(source->position());
        target->SetRotation(source->rotation());
        // The copy has no parent here, so its local scale is its world scale and takes over the
        // scaling of the original's ancestors.
        target->SetLocalScale(source->lossyScale());
      }
      CloneFields();
    } catch (...) {
      world_.DestroyImmediate(root);
      throw;
    }
    world_.FinishConstruction(root);
    return root;
  }

 private:
  // A component and its copy, kept until the second pass, with the registered type that knows how
  // to clone their fields.
  struct Pair {
    const ComponentType* type;
    const Component* source;
    Component* target;
  };

  void CopyObject(const GameObject& source, GameObject& target) {
    target.SetLayer(source.layer());
    if (!source.activeSelf()) target.SetActive(false);
    mapping_[&source] = &target;
    mapping_[source.transform()] = target.transform();
    for (const auto& component : source.components()) {
      // The copy already has its own transform, which was mapped above; the callers set its
      // placement.
      if (component.get() == source.transform()) continue;
      const ComponentType* type = ComponentRegistry::Find(typeid(*component));
      if (!type) {
        Log::Error(fmt::format("Instantiate: component type '{}' on '{}' is not registered; it is not copied",
                               ShortTypeName(typeid(*component)), source.name()));
        continue;
      }
      Component* copy = target.AddComponent(type->create());
      if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get()); behaviour && !behaviour->enabled()) {
        // The cast relies on the copy having been created from the registered type of the source,
        // which is a Behaviour.
        static_cast<Behaviour*>(copy)->SetEnabled(false);
      }
      mapping_[component.get()] = copy;
      pairs_.push_back(Pair{type, component.get(), copy});
    }
    for (Transform* child : source.transform()->children()) {
      GameObject* copy = world_.CreateObject(child->gameObject()->name(), target.transform(), false);
      copy->transform()->SetLocalPosition(child->localPosition());
      copy->transform()->SetLocalRotation(child->localRotation());
      copy->transform()->SetLocalScale(child->localScale());
      // Recursion adds the whole subtree to the same mapping and pair list, one call level per
      // level of the tree.
      CopyObject(*child->gameObject(), *copy);
    }
  }

  // Must run after the whole tree is copied: a component on the root may refer to one on a deep
  // child, whose copy has to be in the mapping by then.
  void CloneFields() {
    const FieldCloneContext context([this](const Ref<Object>& reference) {
      const auto it = mapping_.find(reference.get());
      // Null references, objects outside the tree and skipped components are not in the mapping,
      // so those references stay as they were.
      return it == mapping_.end() ? reference : Ref<Object>(it->second);
    });
    for (const Pair& pair : pairs_) pair.type->clone(*pair.source, *pair.target, context);
  }

  World& world_;
  std::unordered_map<const Object*, Object*> mapping_;
  std::vector<Pair> pairs_;
};

}  // namespace

GameObject* Instantiate(GameObject* original, Transform* parent) {
  if (!original) throw std::invalid_argument("Instantiate: the object to clone is null");
  return TreeCloner(original->world()).Clone(original, parent);
}

}  // namespace eng
