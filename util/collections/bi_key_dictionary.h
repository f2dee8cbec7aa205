#pragma once
// A map whose values are reachable by either of two keys. Each Add puts one value under one key of each kind;
// values need not be unique.
#include <map>
#include <stdexcept>
#include <utility>

#include "util/collections/map_lookup.h"

namespace GameLib {

template <class TKey1, class TKey2, class TValue>
class BiKeyDictionary {
 public:
  void Add(const TKey1& key1, const TKey2& key2, const TValue& value) {
    if (key1ToEntry_.contains(key1) || key2ToEntry_.contains(key2)) {
      throw std::invalid_argument("One of the keys already exists in the dictionary.");
    }
    key1ToEntry_.emplace(key1, std::pair<TKey2, TValue>{key2, value});
    key2ToEntry_.emplace(key2, std::pair<TKey1, TValue>{key1, value});
  }

  const TValue& GetByKey1(const TKey1& key1) const {
    return map_lookup::FindOrThrow(key1ToEntry_, key1, "Key1 not found in the dictionary.").second;
  }
  const TValue& GetByKey2(const TKey2& key2) const {
    return map_lookup::FindOrThrow(key2ToEntry_, key2, "Key2 not found in the dictionary.").second;
  }

  // Each entry remembers the key it was added with, so removal takes exactly that partner key, even when another
  // entry holds an equal value.
  bool RemoveByKey1(const TKey1& key1) { return map_lookup::ErasePair(key1ToEntry_, key2ToEntry_, key1, PartnerKey); }
  bool RemoveByKey2(const TKey2& key2) { return map_lookup::ErasePair(key2ToEntry_, key1ToEntry_, key2, PartnerKey); }

  bool ContainsKey1(const TKey1& key1) const { return key1ToEntry_.contains(key1); }
  bool ContainsKey2(const TKey2& key2) const { return key2ToEntry_.contains(key2); }
  void Clear() {
    key1ToEntry_.clear();
    key2ToEntry_.clear();
  }
  int Count() const { return static_cast<int>(key1ToEntry_.size()); }

 private:
  static constexpr auto PartnerKey = [](const auto& entry) -> const auto& { return entry.first; };

  std::map<TKey1, std::pair<TKey2, TValue>> key1ToEntry_;
  std::map<TKey2, std::pair<TKey1, TValue>> key2ToEntry_;
};

}  // namespace GameLib
