/*
 * Hashes in unsigned arithmetic, where overflow wraps by definition.
 */
#include "util/hash_code.h"

namespace GameLib {

int32_t StringHashCode(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (const char c : text) {
    // Without the cast, bytes above 127 could sign-extend into the upper bits.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int32_t>(hash);
}

}  // namespace GameLib
