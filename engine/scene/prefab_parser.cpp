/*
 * Turns prefab or scene JSON into PrefabData, checking the structure on the way. Parse tells the
 * two file forms apart, and ParseObject then walks each tree recursively, handing components to
 * ParseComponent. Each step carries the path of its node, such as "children[0].components[1]", so
 * that Fail can say where the problem is. The first problem throws and no partial result is
 * returned. One parser serves one document, because idPaths_ collects the ids of all its roots.
 */
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/scene/asset_error.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/json_text.h"
#include "engine/scene/prefab_data.h"

namespace eng {
namespace {

// Any other key in an object is an error, so a misspelt "postion" is reported instead of silently
// leaving the default.
constexpr std::string_view kObjectKeys[] = {"id",    "name",  "active",     "layer",   "position",
                                            "rotation", "scale", "components", "children"};
constexpr int kLayerCount = 32;

class PrefabParser {
 public:
  explicit PrefabParser(std::string_view fileName) : fileName_(fileName) {}

  PrefabData Parse(const nlohmann::json& document) {
    PrefabData data;
    data.fileName = fileName_;
    if (!document.is_object()) Fail("", fmt::format("expected an object at the top, got {}", document.type_name()));
    // This key alone decides the form. An empty list is accepted and gives no roots; without the
    // key, the document itself is the single root and its path is empty.
    if (document.contains("objects")) {
      if (document.size() != 1) Fail("", "a file with an \"objects\" list has no other top-level keys");
      const nlohmann::json& list = document["objects"];
      if (!list.is_array()) Fail("objects", fmt::format("expected an array, got {}", list.type_name()));
      for (std::size_t i = 0; i < list.size(); ++i) {
        data.roots.push_back(ParseObject(list[i], fmt::format("objects[{}]", i), 1));
      }
    } else {
      data.roots.push_back(ParseObject(document, "", 1));
    }
    return data;
  }

 private:
  [[noreturn]] void Fail(const std::string& path, std::string_view problem) const {
    FieldLoadContext(fileName_, path).Fail(problem);
  }

  // Joins a path and a key: "objects[0]" and "name" give "objects[0].name", while an empty path
  // gives just "name", with no leading dot.
  static std::string Member(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
  }

  // A missing key leaves `value` as it was, which is how the defaults in PrefabObjectData survive.
  template <class T>
  void Read(const nlohmann::json& node, const std::string& path, const char* key, T& value) const {
    const auto it = node.find(key);
    if (it == node.end()) return;
    FieldLoadContext context(fileName_, Member(path, key));
    FieldCodec<T>::Load(*it, value, context);
  }

  PrefabObjectData ParseObject(const nlohmann::json& node, const std::string& path, int depth) {
    // Checked before going deeper. Roots are at depth 1, so 256 levels pass and the 257th fails.
    // The limit also bounds the recursion that later builds the objects from this data.
    if (depth > kMaxPrefabDepth) Fail(path, fmt::format("objects nested deeper than {} levels", kMaxPrefabDepth));
    if (!node.is_object()) Fail(path, fmt::format("expected an object, got {}", node.type_name()));
    for (const auto& item : node.items()) {
      if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), item.key()) == std::end(kObjectKeys)) {
        Fail(path, fmt::format("unknown key '{}'", item.key()));
      }
    }
    PrefabObjectData object;
    object.path = path;
    ReadId(node, path, object);
    Read(node, path, "name", object.name);
    Read(node, path, "active", object.active);
    Read(node, path, "position", object.position);
    Read(node, path, "rotation", object.rotation);
    Read(node, path, "scale", object.scale);
    if (const auto it = node.find("layer"); it != node.end()) {
      // The integer test must come first, because get() throws nlohmann's own exception on a
      // string or another non-number. 0 and 31 pass; 32, -1 and 2.0 are refused.
      if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() >= kLayerCount) {
        Fail(Member(path, "layer"), fmt::format("expected a layer number from 0 to {}, got {}", kLayerCount - 1,
                                                JsonExcerpt(*it)));
      }
      object.layer = it->get<int>();
    }
    if (const auto it = node.find("components"); it != node.end()) {
      const std::string listPath = Member(path, "components");
      if (!it->is_array()) Fail(listPath, fmt::format("expected an array, got {}", it->type_name()));
      for (std::size_t i = 0; i < it->size(); ++i) {
        object.components.push_back(ParseComponent((*it)[i], fmt::format("{}[{}]", listPath, i)));
      }
    }
    if (const auto it = node.find("children"); it != node.end()) {
      const std::string listPath = Member(path, "children");
      if (!it->is_array()) Fail(listPath, fmt::format("expected an array, got {}", it->type_name()));
      for (std::size_t i = 0; i < it->size(); ++i) {
        object.children.push_back(ParseObject((*it)[i], fmt::format("{}[{}]", listPath, i), depth + 1));
      }
    }
    return object;
  }

  // Ids are optional, but one that is given must be unique across all roots of the file, since
  // references look objects up by id alone.
  void ReadId(const nlohmann::json& node, const std::string& path, PrefabObjectData& object) {
    const auto it = node.find("id");
    if (it == node.end()) return;
    // JSON text with a non-negative integer is stored as unsigned, so -1 and 1.5 fail the first
    // test. The second keeps larger values from wrapping to a negative id.
    const bool valid = it->is_number_unsigned() && it->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX);
    if (!valid) Fail(Member(path, "id"), fmt::format("expected a non-negative whole number, got {}", JsonExcerpt(*it)));
    const std::int64_t id = it->get<std::int64_t>();
    // emplace does not overwrite, so on a duplicate `seen` still holds the path of the first
    // object with this id, which the message names.
    const auto [seen, inserted] = idPaths_.emplace(id, path);
    if (!inserted) {
      Fail(Member(path, "id"),
           fmt::format("duplicate id {} (also used by {})", id, seen->second.empty() ? "the root" : seen->second));
    }
    object.id = id;
  }

  // Unlike ParseObject, this does not refuse unknown keys: the other keys are the component's own
  // fields, which are read only at instantiation.
  PrefabComponentData ParseComponent(const nlohmann::json& node, const std::string& path) const {
    if (!node.is_object()) Fail(path, fmt::format("expected an object, got {}", node.type_name()));
    const auto type = node.find("type");
    if (type == node.end()) Fail(path, "a component needs a \"type\"");
    if (!type->is_string()) Fail(Member(path, "type"), fmt::format("expected a string, got {}", type->type_name()));
    PrefabComponentData component;
    component.type = type->get<std::string>();
    component.path = path;
    // Looked up now so that an unregistered type fails at parsing, before any object is built.
    if (!ComponentRegistry::Find(component.type)) {
      Fail(path, fmt::format("unknown component type '{}'", component.type));
    }
    if (const auto enabled = node.find("enabled"); enabled != node.end()) {
      if (!enabled->is_boolean()) {
        Fail(Member(path, "enabled"), fmt::format("expected true or false, got {}", enabled->type_name()));
      }
      component.enabled = enabled->get<bool>();
    }
    // The whole node is copied, so the result does not depend on `document` staying alive.
    component.json = node;
    return component;
  }

  std::string fileName_;
  std::map<std::int64_t, std::string> idPaths_;
};

}  // namespace

PrefabData ParsePrefabJson(const nlohmann::json& document, std::string_view fileName) {
  return PrefabParser(fileName).Parse(document);
}

PrefabData ParsePrefab(std::string_view text, std::string_view fileName) {
  return ParsePrefabJson(ParseJsonText(text, fileName), fileName);
}

}  // namespace eng
