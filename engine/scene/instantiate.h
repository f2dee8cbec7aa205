#pragma once
// Building object trees from prefab data, cloning live trees and dumping them back to prefab JSON.
// A tree is built whole with no hooks running, its fields (references included) are loaded, and only then do
// Awake and OnEnable run for the tree, so every Awake sees its references resolved.
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/scene/prefab_asset.h"

namespace eng {

// The prefab's single root; its position, rotation and scale are local to `parent` (world values when
// worldPositionStays). Throws AssetError naming the file and the problem; nothing of the tree is left behind.
GameObject* Instantiate(const PrefabAsset& prefab, Transform* parent = nullptr, bool worldPositionStays = false);
// Every root of the file, in file order (a scene); references may cross between roots.
std::vector<GameObject*> InstantiateRoots(const PrefabData& data, Transform* parent = nullptr,
                                          bool worldPositionStays = false);

// A copy of a live tree, named "<name> (Clone)". Without a parent it is a root at the original's world placement;
// under a parent it takes the original's local placement. References into the original tree point into the copy;
// others are kept. Components whose type is not registered are skipped with a logged error.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);

// The tree as prefab JSON (one root object), ids numbered depth first from 1; references to objects outside the
// tree are written as null.
nlohmann::json DumpPrefab(GameObject* root);

}  // namespace eng
