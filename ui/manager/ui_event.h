#pragma once
// The UI manager's events; both carry the screen's UIType as their one payload, with the manager as sender.
#include <cstdint>

namespace GameLib {

enum class UIEvent : std::int32_t {
  OnUILoad = 0,
  OnUIRelease = 1,
};

}  // namespace GameLib
