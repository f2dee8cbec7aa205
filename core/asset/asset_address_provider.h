#pragma once
// Data assets that map ids or names to asset addresses.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/asset/pair.h"
#include "engine/core/log.h"
#include "engine/scene/config_object.h"

namespace GameLib {

// Maps the id of each descriptor in `datas` to its address; the map is built on the first lookup.
template <class TDesc, class TConfig>
class AssetAddressProvider : public eng::ConfigObject {
 public:
  std::optional<std::vector<Pair<TDesc, std::string>>> datas;

  virtual std::string GetId(const TDesc& desc) const = 0;
  virtual TDesc ConvertConfigToDesc(const TConfig& config) const = 0;

  // The address of `id`, or "" (with an error logged) when the id is unknown or there is no list at all.
  std::string GetAddress(const std::string& id) {
    if (!dataDictionary) InitRuntimeData();
    if (dataDictionary) {
      const auto found = dataDictionary->find(id);
      if (found != dataDictionary->end()) return found->second;
    }
    eng::Log::Error("No Asset Id:" + id);
    return "";
  }

  void ForeachPath(const std::function<void(const std::string&)>& callback) const {
    if (!datas) return;
    for (const auto& pair : *datas) callback(pair.Second);
  }

  // A later pair with the same id overwrites an earlier one.
  void InitRuntimeData() {
    if (!datas) return;
    dataDictionary.emplace();
    for (const auto& pair : *datas) (*dataDictionary)[GetId(pair.First)] = pair.Second;
  }

  // The addresses of every pair, in list order.
  std::vector<std::string> GetAllIds() const {
    std::vector<std::string> addresses;
    if (datas) {
      for (const auto& pair : *datas) addresses.push_back(pair.Second);
    }
    return addresses;
  }

  template <class V>
  void Visit(V& v) {
    v("datas", datas);
  }

 private:
  std::optional<std::map<std::string, std::string>> dataDictionary;
};

}  // namespace GameLib

// Maps names to addresses; the first pair with the name wins.
class AssetNameAddressProvider : public eng::ConfigObject {
 public:
  std::vector<GameLib::Pair<std::string, std::string>> _idPaths;

  std::string GetAddress(const std::string& name) const {
    for (const auto& pair : _idPaths) {
      if (pair.First == name) return pair.Second;
    }
    return "";
  }

  template <class V>
  void Visit(V& v) {
    v("_idPaths", _idPaths);
  }
};
