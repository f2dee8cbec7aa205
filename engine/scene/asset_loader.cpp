#include "engine/scene/asset_loader.h"

#include <algorithm>
#include <exception>
#include <map>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_names.h"
#include "engine/scene/asset_error.h"
#include "engine/scene/asset_file.h"
#include "engine/scene/asset_paths.h"
#include "engine/scene/catalog.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_asset.h"
#include "engine/scene/text_asset.h"

namespace eng {
namespace {

using asset_detail::Operation;
using OperationPtr = std::shared_ptr<Operation>;

struct CacheEntry {
  std::unique_ptr<Object> asset;
  int holders = 0;
  bool shared = false;  // LoadShared holds it once more, for good
};

struct Instance {
  const void* address;  // compared only: the object may be gone
  Ref<GameObject> object;
  OperationPtr operation;
};

// Program-wide, like the other type tables: how each asset type is read from its file, registered at start-up.
std::unordered_map<std::type_index, AssetLoader::FileLoader>& Loaders() {
  static std::unordered_map<std::type_index, AssetLoader::FileLoader> loaders = [] {
    std::unordered_map<std::type_index, AssetLoader::FileLoader> builtIn;
    builtIn[typeid(PrefabAsset)] = [](const std::filesystem::path& file, const std::string& fileName) {
      return std::unique_ptr<Object>(PrefabAsset::LoadFile(file, fileName));
    };
    builtIn[typeid(TextAsset)] = [](const std::filesystem::path& file, const std::string& fileName) {
      return std::unique_ptr<Object>(
          std::make_unique<TextAsset>(std::filesystem::path(fileName).stem().string(), ReadAssetFile(file, fileName)));
    };
    return builtIn;
  }();
  return loaders;
}

void CompleteDue();

// The current engine's operations and loaded assets: a service that completes the due operations in the engine's
// AssetCompletion stage. Operations hold it weakly: a handle kept past its engine reaches nothing.
struct LoaderState {
  explicit LoaderState(Engine& engine) {
    engine.AddStageHook(Stage::AssetCompletion, [] { CompleteDue(); });
  }
  // Callbacks often hold copies of their own handle; dropping them breaks that cycle.
  ~LoaderState() {
    for (const OperationPtr& operation : scheduled) operation->callbacks.clear();
  }
  LoaderState(const LoaderState&) = delete;
  LoaderState& operator=(const LoaderState&) = delete;

  std::weak_ptr<void> weak() { return std::shared_ptr<void>(alive, this); }

  std::map<std::pair<std::string, std::type_index>, CacheEntry> cache;
  std::vector<OperationPtr> scheduled;  // in start order
  std::vector<Instance> instances;
  int delayFrames = 1;
  std::shared_ptr<char> alive = std::make_shared<char>();
};

LoaderState& state() { return Engine::Current().Service<LoaderState>(); }

// The loader that started the operation; null once its engine is gone.
LoaderState* LoaderOf(const Operation& operation) {
  return static_cast<LoaderState*>(operation.loader.lock().get());
}

void Schedule(LoaderState& loader, const OperationPtr& operation, int delayFrames) {
  if (operation->scheduled) return;
  operation->scheduled = true;
  operation->dueFrame = Time::frameCount() + delayFrames;
  loader.scheduled.push_back(operation);
}

OperationPtr StartOperation(Operation::Kind kind, std::string address, const std::type_info& type) {
  LoaderState& loader = state();
  auto operation = std::make_shared<Operation>();
  operation->kind = kind;
  operation->address = std::move(address);
  operation->type = type;
  operation->typeInfo = &type;
  operation->loader = loader.weak();
  Schedule(loader, operation, loader.delayFrames);
  return operation;
}

Object* Acquire(const std::string& address, const std::type_info& type) {
  LoaderState& s = state();
  const auto key = std::make_pair(address, std::type_index(type));
  if (const auto it = s.cache.find(key); it != s.cache.end()) {
    ++it->second.holders;
    return it->second.asset.get();
  }
  const Catalog& catalog = Catalog::Current();
  const std::string* path = catalog.PathOf(address);
  if (!path) throw AssetError(fmt::format("unknown asset address '{}' (not in {})", address, Catalog::kFileName));
  const auto loader = Loaders().find(type);
  if (loader == Loaders().end()) {
    throw AssetError(fmt::format("{}: no loader for assets of type {}", *path, ShortTypeName(type)));
  }
  std::unique_ptr<Object> asset = loader->second(AssetPaths::Root() / *path, *path);
  if (!asset) throw AssetError(fmt::format("{}: the loader produced nothing", *path));
  Object* raw = asset.get();
  s.cache.emplace(key, CacheEntry{std::move(asset), 1});
  return raw;
}

void Unhold(LoaderState& loader, const std::string& address, std::type_index type) {
  const auto it = loader.cache.find(std::make_pair(address, type));
  if (it == loader.cache.end()) return;
  if (--it->second.holders <= 0) loader.cache.erase(it);
}

void DoWork(Operation& operation) {
  if (operation.kind == Operation::Kind::Load) {
    operation.result = Ref<Object>(Acquire(operation.address, *operation.typeInfo));
    operation.holdsAsset = true;
    return;
  }
  Transform* parent = operation.parent.get();
  if (operation.hasParent && !parent) {
    throw AssetError(fmt::format("cannot instantiate '{}': its parent was destroyed", operation.address));
  }
  auto* prefab = static_cast<PrefabAsset*>(Acquire(operation.address, typeid(PrefabAsset)));
  operation.holdsAsset = true;
  GameObject* instance = Instantiate(*prefab, parent, operation.worldPositionStays);
  operation.result = Ref<Object>(instance);
}

void Complete(const OperationPtr& operation) {
  if (!operation->released) {
    try {
      DoWork(*operation);
      operation->status = AssetStatus::Succeeded;
      if (operation->kind == Operation::Kind::Instantiate) {
        auto* instance = static_cast<GameObject*>(operation->result.get());
        state().instances.push_back(Instance{instance, Ref<GameObject>(instance), operation});
      }
    } catch (const std::exception& e) {
      if (operation->holdsAsset) Unhold(state(), operation->address, operation->type);
      operation->holdsAsset = false;
      operation->result.reset();
      operation->status = AssetStatus::Failed;
      operation->error = e.what();
      Log::Error(operation->error);
    }
  }
  operation->done = true;
}

void CompleteDue() {
  LoaderState& s = state();
  const long long frame = Time::frameCount();
  std::vector<OperationPtr> due;
  std::vector<OperationPtr> later;
  for (OperationPtr& operation : s.scheduled) {
    (operation->dueFrame <= frame ? due : later).push_back(std::move(operation));
  }
  s.scheduled = std::move(later);

  // A throwing callback ends only itself: the others still run here, so no routine sees a handle done before its
  // callbacks ran. The exceptions then go to the stage boundary in order.
  std::vector<std::exception_ptr> failures;
  for (const OperationPtr& operation : due) {
    operation->scheduled = false;
    if (!operation->done) Complete(operation);
    auto callbacks = std::move(operation->callbacks);
    operation->callbacks.clear();
    for (const auto& callback : callbacks) {
      try {
        callback(operation);
      } catch (...) {
        failures.push_back(std::current_exception());
      }
    }
  }
  if (failures.empty()) return;
  for (std::size_t i = 0; i + 1 < failures.size(); ++i) {
    World::Guarded([&] { std::rethrow_exception(failures[i]); });
  }
  std::rethrow_exception(failures.back());
}

}  // namespace

namespace asset_detail {
void ScheduleCallbacks(const std::shared_ptr<Operation>& operation) {
  if (LoaderState* loader = LoaderOf(*operation)) Schedule(*loader, operation, 1);
}
}  // namespace asset_detail

std::shared_ptr<Operation> AssetLoader::StartLoad(std::string address, const std::type_info& type) {
  return StartOperation(Operation::Kind::Load, std::move(address), type);
}

AssetHandle<GameObject> AssetLoader::InstantiateAsync(std::string address, Transform* parent,
                                                      bool worldPositionStays) {
  // Placement is set before the operation can run: the earliest is the next completion point.
  OperationPtr operation = StartOperation(Operation::Kind::Instantiate, std::move(address), typeid(PrefabAsset));
  operation->parent = Ref<Transform>(parent);
  operation->hasParent = parent != nullptr;
  operation->worldPositionStays = worldPositionStays;
  return AssetHandle<GameObject>(operation);
}

void AssetLoader::ReleaseOperation(const std::shared_ptr<Operation>& operation) {
  if (!operation || operation->released) return;
  operation->released = true;
  // With its engine gone, its instance and its cache entry went too.
  LoaderState* loader = LoaderOf(*operation);
  if (loader && operation->kind == Operation::Kind::Instantiate) {
    std::erase_if(loader->instances, [&](const Instance& i) { return i.operation == operation; });
    if (auto* instance = static_cast<GameObject*>(operation->result.get())) instance->world().Destroy(instance);
  }
  if (loader && operation->holdsAsset) Unhold(*loader, operation->address, operation->type);
  operation->holdsAsset = false;
  operation->result.reset();
}

bool AssetLoader::ReleaseInstance(GameObject* instance) {
  if (!instance) return false;
  auto& instances = state().instances;
  // A live object is matched by identity. Only a pointer that no longer names a live object may match a record
  // whose object is gone, so a new object that took a destroyed instance's address is never mistaken for it.
  const bool live = Engine::Current().world().Holds(instance);
  const auto it = std::find_if(instances.begin(), instances.end(), [&](const Instance& i) {
    return live ? i.object.get() == instance : !i.object && i.address == static_cast<const void*>(instance);
  });
  if (it == instances.end()) return false;
  const OperationPtr operation = it->operation;
  ReleaseOperation(operation);
  return true;
}

void AssetLoader::RegisterLoader(std::type_index type, FileLoader loader) { Loaders()[type] = std::move(loader); }

bool AssetLoader::IsAssetType(std::type_index type) { return Loaders().contains(type); }

Object& AssetLoader::LoadShared(const std::string& address, const std::type_info& type) {
  auto& cache = state().cache;
  const auto key = std::make_pair(address, std::type_index(type));
  if (const auto it = cache.find(key); it != cache.end() && it->second.shared) return *it->second.asset;
  Object& asset = *Acquire(address, type);
  cache.at(key).shared = true;
  return asset;
}

const std::string* AssetLoader::AddressOf(const Object* asset) {
  for (const auto& [key, entry] : state().cache) {
    if (entry.asset.get() == asset) return &key.first;
  }
  return nullptr;
}

void AssetLoader::SetCompletionDelayFramesForTests(int frames) { state().delayFrames = std::max(1, frames); }

}  // namespace eng
