#pragma once
// 32-bit hash codes for value types, the shape the game's hash combining works in.
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

namespace GameLib {

// FNV-1a over the bytes: the same value on every run and platform, unlike std::hash.
int32_t StringHashCode(std::string_view text);

// Strings (anything that reads as a std::string_view) use StringHashCode. Integers and enums of at most 32 bits
// are their own hash code (unsigned ones reinterpreted as signed). Everything else goes through std::hash, with the
// two halves of a 64-bit result folded together by exclusive or.
template <class V>
int32_t HashCode(const V& value) {
  if constexpr (std::is_convertible_v<const V&, std::string_view>) {
    return StringHashCode(std::string_view(value));
  } else if constexpr ((std::is_integral_v<V> || std::is_enum_v<V>) && sizeof(V) <= sizeof(int32_t)) {
    return static_cast<int32_t>(value);
  } else {
    const auto hash = static_cast<uint64_t>(std::hash<V>{}(value));
    return static_cast<int32_t>(static_cast<uint32_t>(hash ^ (hash >> 32)));
  }
}

}  // namespace GameLib
