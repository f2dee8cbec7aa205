#pragma once
// The lookups the two-way dictionaries share: a read that raises on a miss, and a removal that also removes the
// entry's partner from the mirror map.
#include <string>

#include "util/collections/key_not_found_error.h"

namespace GameLib::map_lookup {

template <class Map>
const typename Map::mapped_type& FindOrThrow(const Map& map, const typename Map::key_type& key,
                                             const std::string& message) {
  const auto it = map.find(key);
  if (it == map.end()) throw KeyNotFoundError(message);
  return it->second;
}

// `partnerOf` gives the mirror map's key from this map's mapped value. False when the key is absent.
template <class Map, class Mirror, class PartnerOf>
bool ErasePair(Map& map, Mirror& mirror, const typename Map::key_type& key, PartnerOf partnerOf) {
  const auto it = map.find(key);
  if (it == map.end()) return false;
  mirror.erase(partnerOf(it->second));
  map.erase(it);
  return true;
}

}  // namespace GameLib::map_lookup
