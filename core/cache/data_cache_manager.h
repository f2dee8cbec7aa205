#pragma once
// An in-memory cache of values keyed by (value type, string key), living for the whole process.
#include <any>
#include <map>
#include <string>
#include <typeindex>
#include <utility>

#include "core/singleton/singleton.h"
#include "engine/core/log.h"
#include "engine/core/type_names.h"

class DataCacheManager : public Singleton<DataCacheManager> {
 public:
  static constexpr const char* LASTCARD = "lastcard";
  static constexpr const char* CARDOPTIONS = "CardOptions";
  static constexpr const char* CHOOSEACTORCONFIG = "ChooseActor";
  static constexpr const char* SELECTINGCARD = "SelectingCard";
  static constexpr const char* EDITDECK = "EditDeck";
  static constexpr const char* ContinuousCount = "ContinuousCount";

  // One stored value. Plain values are held by copy; objects are cached as pointers or Refs, so the cache refers
  // to them without owning them.
  struct CacheData {
    std::any obj;
  };

  // Stores or replaces the value of (T, key).
  template <class T>
  void SetCache(T value, const std::string& key) {
    datas[SlotOf<T>(key)] = CacheData{std::any(std::move(value))};
  }

  // Looks up without removing; a miss sets `result` to T's default value.
  template <class T>
  bool GetValue(T& result, const std::string& key) const {
    const auto it = datas.find(SlotOf<T>(key));
    if (it == datas.end()) {
      result = T{};
      return false;
    }
    result = std::any_cast<const T&>(it->second.obj);
    return true;
  }

  // Looks up and removes; a miss logs an error and returns T's default value.
  template <class T>
  T PopValue(const std::string& key) {
    const auto it = datas.find(SlotOf<T>(key));
    if (it == datas.end()) {
      eng::Log::ErrorF("no cache , key:{0}, type:{1}", key, eng::FullTypeName<T>());
      return T{};
    }
    T value = std::any_cast<T>(std::move(it->second.obj));
    datas.erase(it);
    return value;
  }

 private:
  // Keyed by the pair itself rather than a number mixed from the two, so no two keys can ever share a slot.
  using SlotKey = std::pair<std::type_index, std::string>;

  template <class T>
  static SlotKey SlotOf(const std::string& key) {
    return {std::type_index(typeid(T)), key};
  }

  std::map<SlotKey, CacheData> datas;
};
