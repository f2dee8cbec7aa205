#pragma once
// Loads and instantiates assets by catalog address, asynchronously. An operation never completes inside the call
// that started it: by default it completes at the next frame's asset-completion stage, where its callbacks run.
// Loaded assets belong to the loader, counted per address and type: a file is read once while any handle holds it.
// Data assets that scene fields name (materials, sprites, textures, curves) load synchronously through LoadShared
// and stay for the engine's lifetime, one shared object per address.
// The operations and loaded assets are the current engine's (a service, gone with the engine); the file loaders
// registered per asset type are the program's.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/game_object.h"
#include "engine/scene/asset_handle.h"

namespace eng {

class AssetLoader {
 public:
  // The preferences key under which the loader's stored runtime data path is kept; the game deletes it at start so
  // that a stale path from an earlier run is never used.
  static constexpr std::string_view kRuntimeDataPathKey = "AssetLoaderRuntimeDataPath";

  // Reads one file into an asset; throws AssetError naming `fileName` (the path relative to the asset root).
  using FileLoader = std::function<std::unique_ptr<Object>(const std::filesystem::path& file,
                                                           const std::string& fileName)>;

  // T is PrefabAsset, TextAsset, or any type registered through RegisterAssetType.
  template <class T>
  static AssetHandle<T> LoadAssetAsync(std::string address) {
    static_assert(std::is_base_of_v<Object, T>, "assets are engine objects");
    return AssetHandle<T>(StartLoad(std::move(address), typeid(T)));
  }

  // The prefab at `address`, placed locally under `parent` (world placement with worldPositionStays). Fails when
  // a given parent is destroyed before the operation completes.
  static AssetHandle<GameObject> InstantiateAsync(std::string address, Transform* parent = nullptr,
                                                  bool worldPositionStays = false);

  // Every copy of the handle becomes invalid; the asset is freed when no handle holds it. Releasing an
  // instantiation destroys its instance (at the end of the frame) unless it is already gone.
  template <class T>
  static void Release(const AssetHandle<T>& handle) {
    ReleaseOperation(handle.operation());
  }
  // Destroys an instance made by InstantiateAsync and releases its handle. Harmless when the object is already
  // destroyed (the pointer is only compared, never followed then). False when the loader did not make the object.
  static bool ReleaseInstance(GameObject* instance);

  template <class T>
  static void RegisterAssetType(FileLoader loader) {
    RegisterLoader(typeid(T), std::move(loader));
  }
  static bool IsAssetType(std::type_index type);

  // The asset now, read on first use and then kept for the engine's lifetime: every caller naming the address gets
  // the same object, also after handles to it are released. Throws AssetError naming the address or the file.
  static Object& LoadShared(const std::string& address, const std::type_info& type);
  template <class T>
  static T& LoadShared(const std::string& address) {
    return static_cast<T&>(LoadShared(address, typeid(T)));  // the loader registered for T makes Ts
  }
  // The address of an asset the loader holds; null for any other object.
  static const std::string* AddressOf(const Object* asset);

  // Completion after `frames` frames (at least 1) instead of the next frame, for the current engine.
  static void SetCompletionDelayFramesForTests(int frames);

 private:
  static std::shared_ptr<asset_detail::Operation> StartLoad(std::string address, const std::type_info& type);
  static void ReleaseOperation(const std::shared_ptr<asset_detail::Operation>& operation);
  static void RegisterLoader(std::type_index type, FileLoader loader);
};

}  // namespace eng
