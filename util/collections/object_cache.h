#pragma once
// A keyed cache of bounded size: adding past the capacity evicts the oldest entry, and an evicted engine object is
// destroyed. Taking an entry out with GetCache forgets its key as well, so the key can be cached again.
#include <cstdint>
#include <list>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace GameLib {

namespace object_cache_detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<eng::Ref<T>> : std::true_type {};

// The key's text for messages; nothing for a null key.
template <class K>
std::string KeyText(const K& key) {
  if constexpr (std::is_pointer_v<K>) {
    return key ? fmt::format("{}", static_cast<const void*>(key)) : std::string();
  } else if constexpr (fmt::is_formattable<K>::value) {
    return fmt::format("{}", key);
  } else {
    return std::string();
  }
}

template <class C>
void DestroyIfEngineObject(const C& cached) {
  if constexpr (std::is_pointer_v<C> && std::is_base_of_v<eng::Object, std::remove_cv_t<std::remove_pointer_t<C>>>) {
    if (cached) eng::Destroy(const_cast<std::remove_cv_t<std::remove_pointer_t<C>>*>(cached));
  } else if constexpr (IsRef<C>::value) {
    if (auto* object = dynamic_cast<eng::Object*>(cached.get())) eng::Destroy(object);
  }
}

}  // namespace object_cache_detail

template <class TKey, class TCache>
class ObjectCache {
 public:
  explicit ObjectCache(std::int32_t capacity) : capacity_(capacity) {
    if (capacity < 1) throw std::invalid_argument("ObjectCache capacity must be at least 1");
  }

  bool HasCache(const TKey& key) const { return objectDict_.contains(key); }

  void AddCache(const TKey& key, const TCache& cache) {
    if (HasCache(key)) {
      eng::Log::Error("Trying to add an existing cache with key: " + object_cache_detail::KeyText(key));
      return;
    }
    if (static_cast<std::int64_t>(objectList_.size()) >= capacity_) EvictOldest();
    objectList_.push_back({key, cache});
    objectDict_.emplace(key, std::prev(objectList_.end()));
  }

  // Hands the object out and forgets it; a miss logs and gives the default value.
  TCache GetCache(const TKey& key) {
    const auto it = objectDict_.find(key);
    if (it == objectDict_.end()) {
      eng::Log::Error("Cache not found for key: " + object_cache_detail::KeyText(key));
      return TCache{};
    }
    TCache cache = std::move(it->second->second);
    objectList_.erase(it->second);
    objectDict_.erase(it);
    return cache;
  }

  int Count() const { return static_cast<int>(objectList_.size()); }

 private:
  using Entry = std::pair<TKey, TCache>;

  void EvictOldest() {
    Entry oldest = std::move(objectList_.front());
    objectList_.pop_front();
    objectDict_.erase(oldest.first);
    object_cache_detail::DestroyIfEngineObject(oldest.second);
  }

  std::int32_t capacity_;
  // Oldest first; each entry keeps its key, so eviction needs no search.
  std::list<Entry> objectList_;
  std::map<TKey, typename std::list<Entry>::iterator> objectDict_;
};

}  // namespace GameLib
