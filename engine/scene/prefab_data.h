#pragma once
// The parsed form of a prefab or scene file. A file is either one object tree
//   {"id": 1, "name": "Player", "active": true, "layer": 0, "position": [x, y, z], "rotation": [x, y, z],
//    "scale": [x, y, z], "components": [{"type": "Mover", "speed": 2, ...}], "children": [...]}
// or a list of root trees {"objects": [tree, ...]} (scenes). Every key is optional. Ids are unique within the
// file; fields refer to objects by "#id" and to components by "#id:Type". Other assets are addresses (strings).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math/vector3.h"

namespace eng {

struct PrefabComponentData {
  std::string type;
  std::optional<bool> enabled;
  nlohmann::json json;  // the component's whole object; its fields are read when it is instantiated
  std::string path;     // where it sits in the file, for messages: "objects[0].components[1]"
};

struct PrefabObjectData {
  std::optional<std::int64_t> id;
  std::string name = "GameObject";
  bool active = true;
  int layer = 0;
  Vector3 position;
  Vector3 rotation;  // Euler degrees
  Vector3 scale = Vector3(1, 1, 1);
  std::vector<PrefabComponentData> components;
  std::vector<PrefabObjectData> children;
  std::string path;
};

struct PrefabData {
  std::string fileName;  // relative to the asset root; every message names it
  std::vector<PrefabObjectData> roots;
};

// Checks the structure, ids and component type names; field values are checked when instantiated.
// Throws AssetError naming the file and the problem. Safe on any input.
PrefabData ParsePrefab(std::string_view text, std::string_view fileName);
PrefabData ParsePrefabJson(const nlohmann::json& document, std::string_view fileName);

// Object trees nested deeper than this are refused, so hostile files cannot exhaust the stack.
inline constexpr int kMaxPrefabDepth = 256;

}  // namespace eng
