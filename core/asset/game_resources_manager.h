#pragma once
// Starts an asset load by address and hands the result to a callback.
#include <functional>
#include <string>

#include "core/singleton/singleton.h"
#include "engine/scene/asset_loader.h"

namespace GameLib {

class GameResourcesManager : public Singleton<GameResourcesManager> {
 public:
  // The callback, when given, gets the loaded asset (null when the load failed) at completion.
  template <class T>
  eng::AssetHandle<eng::Object> LoadResources(const std::string& path, std::function<void(T*)> callback) {
    auto handle = eng::AssetLoader::LoadAssetAsync<T>(path);
    handle.Completed([callback = std::move(callback)](const eng::AssetHandle<T>& done) {
      if (callback) callback(done.Result());
    });
    return eng::AssetHandle<eng::Object>(handle.operation());
  }
};

}  // namespace GameLib
