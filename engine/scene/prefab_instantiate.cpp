/*
 * Builds live object trees from parsed prefab data in three steps: BuildObject creates the objects
 * and components, LoadFields fills the component fields, and FinishConstruction completes each
 * root. Fields wait in pending_ until all roots exist, because a reference may name an object that
 * comes later in the file or under another root. If one of the first two steps throws, the roots
 * made so far are destroyed and the exception goes on to the caller.
 */
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/core/type_names.h"
#include "engine/scene/asset_error.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/reference_text.h"

namespace eng {
namespace {

class PrefabBuilder {
 public:
  PrefabBuilder(const PrefabData& data, World& world) : data_(data), world_(world) {}

  std::vector<GameObject*> Build(Transform* parent, bool worldPositionStays) {
    try {
      for (const PrefabObjectData& root : data_.roots) {
        // To keep world positions, the root is first built without a parent, so that the file's
        // values place it in the world, and is attached afterwards. Otherwise the same values are
        // local to `parent`.
        GameObject* object = BuildObject(root, worldPositionStays ? nullptr : parent, true);
        if (worldPositionStays && parent) object->transform()->SetParent(parent, true);
      }
      LoadFields();
    } catch (...) {
      for (GameObject* root : roots_) world_.DestroyImmediate(root);
      throw;
    }
    // Hooks are guarded one by one inside the world; nothing below throws.
    for (GameObject* root : roots_) world_.FinishConstruction(root);
    return roots_;
  }

 private:
  // A component whose fields are still to be loaded. `data` points into the caller's PrefabData,
  // which must stay alive and unchanged until Build returns.
  struct PendingFields {
    const PrefabComponentData* data;
    const ComponentType* type;
    Component* component;
  };

  [[noreturn]] void Fail(const std::string& path, std::string_view problem) const {
    FieldLoadContext(data_.fileName, path).Fail(problem);
  }

  GameObject* BuildObject(const PrefabObjectData& node, Transform* parent, bool isRoot) {
    // Only the root is marked: everything below it reads as inactive until the root is finished.
    GameObject* object = world_.CreateObject(node.name, parent, isRoot);
    // Recorded before anything below can fail, so that the cleanup in Build also reaches a
    // half-built tree.
    if (isRoot) roots_.push_back(object);
    object->SetLayer(node.layer);
    if (!node.active) object->SetActive(false);
    Transform* transform = object->transform();
    transform->SetLocalPosition(node.position);
    transform->SetLocalEulerAngles(node.rotation);
    transform->SetLocalScale(node.scale);
    // Objects without an id cannot be the target of a reference. Ids must be unique here, since a
    // repeated one would replace the earlier entry; the parser refuses duplicates.
    if (node.id) objects_[*node.id] = object;
    for (const PrefabComponentData& data : node.components) AddComponent(*object, data);
    for (const PrefabObjectData& child : node.children) BuildObject(child, transform, false);
    return object;
  }

  void AddComponent(GameObject& object, const PrefabComponentData& data) {
    const ComponentType* type = ComponentRegistry::Find(data.type);
    if (!type) Fail(data.path, fmt::format("unknown component type '{}'", data.type));
    std::unique_ptr<Component> created;
    try {
      created = type->create();
    } catch (const std::exception& e) {
      // Rethrown through Fail so that the message says which component in the file was being
      // constructed.
      Fail(data.path, fmt::format("constructing {} failed: {}", data.type, e.what()));
    }
    Component* component = object.AddComponent(std::move(created));
    // Without the key, the component keeps the enabled state it was created with.
    if (data.enabled) {
      auto* behaviour = dynamic_cast<Behaviour*>(component);
      if (!behaviour) Fail(data.path + ".enabled", fmt::format("{} cannot be disabled (not a behaviour)", data.type));
      behaviour->SetEnabled(*data.enabled);
    }
    pending_.push_back(PendingFields{&data, type, component});
  }

  Ref<Object> Resolve(const std::string& text) const {
    const std::optional<ReferenceText> reference = ParseReferenceText(text);
    if (!reference) {
      throw std::runtime_error(fmt::format("malformed reference '{}' (expected \"#id\" or \"#id:Type\")", text));
    }
    const auto it = objects_.find(reference->id);
    if (it == objects_.end()) {
      throw std::runtime_error(
          fmt::format("unresolvable reference '{}': no object with id {} in this file", text, reference->id));
    }
    GameObject* object = it->second;
    if (reference->typeName.empty()) return Ref<Object>(object);
    // The first match in component order wins: with two Movers on object 3, "#3:Mover" means the
    // first one.
    for (const auto& component : object->components()) {
      if (ShortTypeName(typeid(*component)) == reference->typeName) return Ref<Object>(component.get());
    }
    throw std::runtime_error(fmt::format("unresolvable reference '{}': object {} ('{}') has no {} component", text,
                                         reference->id, object->name(), reference->typeName));
  }

  void LoadFields() {
    const FieldLoadContext::Resolver resolver = [this](const std::string& text) { return Resolve(text); };
    for (const PendingFields& pending : pending_) {
      FieldLoadContext context(data_.fileName, pending.data->path, resolver);
      try {
        pending.type->load(*pending.component, pending.data->json, context);
      } catch (const AssetError&) {
        // Passed on unchanged, while other exceptions, such as the runtime_error from Resolve, are
        // given the file and component path below.
        throw;
      } catch (const std::exception& e) {
        context.Fail(e.what());
      }
    }
  }

  const PrefabData& data_;
  World& world_;
  std::vector<GameObject*> roots_;
  std::unordered_map<std::int64_t, GameObject*> objects_;
  std::vector<PendingFields> pending_;
};

}  // namespace

std::vector<GameObject*> InstantiateRoots(const PrefabData& data, Transform* parent, bool worldPositionStays) {
  // New objects must live in their parent's world; the current engine's world is used only when
  // there is no parent.
  World& world = parent ? parent->gameObject()->world() : Engine::Current().world();
  return PrefabBuilder(data, world).Build(parent, worldPositionStays);
}

GameObject* Instantiate(const PrefabAsset& prefab, Transform* parent, bool worldPositionStays) {
  const PrefabData& data = prefab.data();
  // Checked before anything is built; it also guarantees that front() below has an element.
  if (data.roots.size() != 1) {
    throw AssetError(fmt::format("{}: a prefab has exactly one root object, this file has {}", data.fileName,
                                 data.roots.size()));
  }
  return InstantiateRoots(data, parent, worldPositionStays).front();
}

}  // namespace eng
