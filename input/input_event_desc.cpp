/*
 * Equality, hash and order for bindings. The routing module's queue step uses the equality to find
 * the entry to remove or to skip a duplicate.
 */
#include "input/input_event_desc.h"

#include <array>

#include "util/game_util.h"

namespace InputNs {

bool operator==(const InputEventDesc& a, const InputEventDesc& b) {
  // Callback lists compare by pointer, so two separate lists with the same callbacks make unequal
  // bindings.
  return a.ValueType == b.ValueType && a.Action == b.Action && a.onButtonTriggered == b.onButtonTriggered &&
         a.onVector1Triggered == b.onVector1Triggered && a.onVector2Triggered == b.onVector2Triggered &&
         a.onButtonCanceled == b.onButtonCanceled && a.onVector1Canceled == b.onVector1Canceled &&
         a.onVector2Canceled == b.onVector2Canceled;
}

std::int32_t InputEventDesc::GetHashCode() const {
  const std::array<std::int32_t, 2> parts = {static_cast<std::int32_t>(ValueType), static_cast<std::int32_t>(Action)};
  return GameLib::GameUtil::MakeHash(parts);
}

int InputEventDesc::CompareTo(const InputEventDesc& other) const {
  const auto mine = static_cast<std::int32_t>(Action);
  const auto theirs = static_cast<std::int32_t>(other.Action);
  // 0 means the same action, not equal bindings.
  return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

}  // namespace InputNs
