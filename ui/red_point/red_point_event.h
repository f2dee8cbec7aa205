#pragma once
// Raised by RedPointModule (as sender) with the key string given to Add or Remove.
#include <cstdint>

namespace GameLib::RedPointNs {

enum class RedPointEvent : std::int32_t { OnKeyAdd = 0, OnKeyRemove = 1 };

// Key parts the screens use.
struct RedPointLib {
  static constexpr const char* Actor = "Actor";
  static constexpr const char* Card = "Card";
  static constexpr const char* Treasure = "Treasure";
  static constexpr const char* Potion = "Potion";
};

}  // namespace GameLib::RedPointNs
