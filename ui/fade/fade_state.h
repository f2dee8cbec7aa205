#pragma once
// The fade's request kind and its states. Every state change is raised on the event bus with the state itself as
// the event.
#include <cstdint>

namespace UI {

// Every caller passes Normal; no timing depends on it.
enum class FadeType : std::int32_t {
  Normal = 0,
  Quick = 1,
};

enum class FadeState : std::int32_t {
  None = 0,
  Prepare = 1,
  FadingIn = 2,  // declared, never entered
  Black = 3,
  FaddingOut = 4,
  FadeEnd = 5,  // left at once for None
};

}  // namespace UI
