#pragma once
// A one-to-one map readable in both directions: keys are unique and so are values.
#include <map>
#include <stdexcept>

#include "util/collections/key_not_found_error.h"

namespace GameLib {

template <class TKey, class TValue>
class BiDictionary {
 public:
  BiDictionary() = default;
  // Adds the pairs in the map's order, so a repeated value fails as Add does.
  template <class Map>
  explicit BiDictionary(const Map& pairs) {
    for (const auto& [key, value] : pairs) Add(key, value);
  }

  void Add(const TKey& key, const TValue& value) {
    if (keyToValue_.contains(key) || valueToKey_.contains(value)) {
      throw std::invalid_argument("Key or value already exists in the dictionary.");
    }
    keyToValue_.emplace(key, value);
    valueToKey_.emplace(value, key);
  }

  bool TryGetValueByKey(const TKey& key, TValue& value) const { return TryGet(keyToValue_, key, value); }
  bool TryGetKeyByValue(const TValue& value, TKey& key) const { return TryGet(valueToKey_, value, key); }

  const TValue& GetByKey(const TKey& key) const {
    const auto it = keyToValue_.find(key);
    if (it == keyToValue_.end()) throw KeyNotFoundError("Key not found in the dictionary.");
    return it->second;
  }
  const TKey& GetByValue(const TValue& value) const {
    const auto it = valueToKey_.find(value);
    if (it == valueToKey_.end()) throw KeyNotFoundError("Value not found in the dictionary.");
    return it->second;
  }

  bool RemoveByKey(const TKey& key) {
    const auto it = keyToValue_.find(key);
    if (it == keyToValue_.end()) return false;
    valueToKey_.erase(it->second);
    keyToValue_.erase(it);
    return true;
  }
  bool RemoveByValue(const TValue& value) {
    const auto it = valueToKey_.find(value);
    if (it == valueToKey_.end()) return false;
    keyToValue_.erase(it->second);
    valueToKey_.erase(it);
    return true;
  }

  bool ContainsKey(const TKey& key) const { return keyToValue_.contains(key); }
  bool ContainsValue(const TValue& value) const { return valueToKey_.contains(value); }
  void Clear() {
    keyToValue_.clear();
    valueToKey_.clear();
  }
  int Count() const { return static_cast<int>(keyToValue_.size()); }

 private:
  template <class Map, class Out>
  static bool TryGet(const Map& map, const typename Map::key_type& from, Out& out) {
    const auto it = map.find(from);
    if (it == map.end()) return false;
    out = it->second;
    return true;
  }

  std::map<TKey, TValue> keyToValue_;
  std::map<TValue, TKey> valueToKey_;
};

}  // namespace GameLib
