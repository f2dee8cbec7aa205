/*
 * Converts between action ids and names through one table whose index is the id, so "Jump" at
 * index 4 parses to id 4 and back.
 */
#include "input/input_action_type.h"

#include <algorithm>

namespace InputNs {

std::optional<InputActionType> ParseInputActionType(std::string_view name) {
  const auto it = std::find(kInputActionTypeNames.begin(), kInputActionTypeNames.end(), name);
  if (it == kInputActionTypeNames.end()) return std::nullopt;
  return static_cast<InputActionType>(it - kInputActionTypeNames.begin());
}

std::string_view InputActionTypeName(InputActionType type) {
  const auto value = static_cast<std::int32_t>(type);
  // The range test comes first because a cast value such as -1 or 17 would index outside the
  // table.
  return IsInputActionType(value) ? kInputActionTypeNames[static_cast<std::size_t>(value)] : std::string_view();
}

bool IsInputActionType(std::int32_t value) {
  return value >= 0 && value < static_cast<std::int32_t>(kInputActionTypeCount);
}

}  // namespace InputNs
