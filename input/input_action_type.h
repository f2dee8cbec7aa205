#pragma once
// The action ids: one per action of the embedded action asset, numbered in the asset's order and named exactly
// like the actions, so an action's name parses to its id.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace InputNs {

enum class InputActionType : std::int32_t {
  // "Player" map
  Move = 0,
  Look = 1,
  Skill1 = 2,
  Skill2 = 3,
  Jump = 4,
  Dash = 5,
  Interact = 6,
  // "UI" map
  Navigate = 7,
  Submit = 8,
  Cancel = 9,
  Point = 10,
  Click = 11,
  ScrollWheel = 12,
  MiddleClick = 13,
  RightClick = 14,
  TrackedDevicePosition = 15,
  TrackedDeviceOrientation = 16,
};

inline constexpr std::size_t kInputActionTypeCount = 17;
// The ids below this belong to the "Player" map, the rest to the "UI" map.
inline constexpr std::int32_t kPlayerActionCount = 7;

inline constexpr std::array<std::string_view, kInputActionTypeCount> kInputActionTypeNames = {
    "Move",        "Look",       "Skill1",
    "Skill2",      "Jump",       "Dash",
    "Interact",    "Navigate",   "Submit",
    "Cancel",      "Point",      "Click",
    "ScrollWheel", "MiddleClick", "RightClick",
    "TrackedDevicePosition",     "TrackedDeviceOrientation",
};
static_assert(kInputActionTypeNames.back() == "TrackedDeviceOrientation");

// Exact and case-sensitive, as action names are matched against the ids.
std::optional<InputActionType> ParseInputActionType(std::string_view name);
// Empty for a value that is no member.
std::string_view InputActionTypeName(InputActionType type);
bool IsInputActionType(std::int32_t value);

}  // namespace InputNs
