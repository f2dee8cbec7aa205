#pragma once
// A one-to-one map readable in both directions: keys are unique and so are values.
#include <map>
#include <stdexcept>

#include "util/collections/map_lookup.h"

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
    return map_lookup::FindOrThrow(keyToValue_, key, "Key not found in the dictionary.");
  }
  const TKey& GetByValue(const TValue& value) const {
    return map_lookup::FindOrThrow(valueToKey_, value, "Value not found in the dictionary.");
  }

  bool RemoveByKey(const TKey& key) { return map_lookup::ErasePair(keyToValue_, valueToKey_, key, Itself); }
  bool RemoveByValue(const TValue& value) { return map_lookup::ErasePair(valueToKey_, keyToValue_, value, Itself); }

  bool ContainsKey(const TKey& key) const { return keyToValue_.contains(key); }
  bool ContainsValue(const TValue& value) const { return valueToKey_.contains(value); }
  void Clear() {
    keyToValue_.clear();
    valueToKey_.clear();
  }
  int Count() const { return static_cast<int>(keyToValue_.size()); }

 private:
  static constexpr auto Itself = [](const auto& partner) -> const auto& { return partner; };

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
