#pragma once
// Raised by PlayerDetecter with itself as sender. The first three carry a ContactDir, the last two the
// eng::Collision2D of the collision that began or ended.
#include <cstdint>

enum class ContactDetecterEvent : std::int32_t {
  OnDetecterEnter = 0,
  OnDetercerExit = 1,
  OnDetercerStay = 2,
  OnContactEnter = 3,
  OnContactExit = 4,
};
