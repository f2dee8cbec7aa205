/*
 * Writes a live object tree as JSON in the shape of a prefab file. Dump makes two passes: Number
 * gives every object in the tree an id, then DumpObject writes the objects. The ids must be
 * complete first, because a field may refer to an object that is written later. Fields get their
 * reference text through the context, which calls back into Name.
 */
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/type_names.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/reference_text.h"

namespace eng {
namespace {

class TreeDumper {
 public:
  nlohmann::json Dump(GameObject* root) {
    Number(root);
    const FieldDumpContext context([this](const Object* object) { return Name(object); });
    return DumpObject(*root, context);
  }

 private:
  void Number(GameObject* object) {
    // The right side is evaluated before the map entry is made, so size() does not yet count this
    // object: the root gets 1, its first child 2, and that child's own children come next.
    ids_[object] = static_cast<std::int64_t>(ids_.size()) + 1;
    for (Transform* child : object->transform()->children()) Number(child->gameObject());
  }

  // Gives "#3" for an object and "#3:Mover" for a component on it. The result is empty for null,
  // for other kinds of object and for anything outside the dumped tree.
  std::string Name(const Object* object) const {
    if (const auto* gameObject = dynamic_cast<const GameObject*>(object)) {
      const auto it = ids_.find(gameObject);
      return it == ids_.end() ? std::string() : FormatReferenceText(it->second);
    }
    if (const auto* component = dynamic_cast<const Component*>(object)) {
      const auto it = ids_.find(component->gameObject());
      return it == ids_.end() ? std::string() : FormatReferenceText(it->second, ShortTypeName(typeid(*component)));
    }
    return {};
  }

  nlohmann::json DumpObject(const GameObject& object, const FieldDumpContext& context) const {
    const Transform* transform = object.transform();
    nlohmann::json out = nlohmann::json::object();
    out["id"] = ids_.at(&object);
    out["name"] = object.name();
    out["active"] = object.activeSelf();
    out["layer"] = object.layer();
    out["position"] = FieldCodec<Vector3>::Dump(transform->localPosition(), context);
    out["rotation"] = FieldCodec<Vector3>::Dump(transform->localEulerAngles(), context);
    out["scale"] = FieldCodec<Vector3>::Dump(transform->localScale(), context);
    nlohmann::json components = nlohmann::json::array();
    for (const auto& component : object.components()) {
      // The transform is already covered by position, rotation and scale.
      if (component.get() == transform) continue;
      const ComponentType* type = ComponentRegistry::Find(typeid(*component));
      if (!type) {
        Log::Error(fmt::format("DumpPrefab: component type '{}' on '{}' is not registered; it is left out",
                               ShortTypeName(typeid(*component)), object.name()));
        continue;
      }
      nlohmann::json entry = nlohmann::json::object();
      entry["type"] = type->name;
      const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
      // Written only when false; without the key, loading leaves the component in the state it was
      // created with.
      if (behaviour && !behaviour->enabled()) entry["enabled"] = false;
      entry.update(type->dump(*component, context));
      components.push_back(std::move(entry));
    }
    out["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (Transform* child : transform->children()) children.push_back(DumpObject(*child->gameObject(), context));
    out["children"] = std::move(children);
    return out;
  }

  std::unordered_map<const GameObject*, std::int64_t> ids_;
};

}  // namespace

nlohmann::json DumpPrefab(GameObject* root) {
  // This becomes a JSON null, not an empty object.
  if (!root) return nullptr;
  return TreeDumper().Dump(root);
}

}  // namespace eng
