/*
 * Derives a control's value from a flat array of floats. ReadValueFrom picks a rule by the
 * control's source: some sources read the array directly, while others ask the parent or children,
 * passing the same array on. ReadValue applies this to the device's current state.
 */
#include "engine/input/input_control.h"

#include <algorithm>
#include <cstddef>

#include "engine/input/input_device.h"
#include "engine/input/text_match.h"

namespace eng {

// Keeps the direction and rescales the length, so that the minimum maps to 0 and the maximum or
// more to 1; a length halfway between gives 0.5. With a positive minimum, the early return also
// keeps a length of 0 out of the division.
Vector2 ApplyStickDeadZone(Vector2 raw) {
  const float length = raw.magnitude();
  if (length < kStickDeadZoneMin) return Vector2::zero();
  const float scaled = std::min(1.0f, (length - kStickDeadZoneMin) / (kStickDeadZoneMax - kStickDeadZoneMin));
  return raw * (scaled / length);
}

int InputControl::dimension() const {
  return kind_ == ControlKind::Button || kind_ == ControlKind::Axis ? 1 : 2;
}

bool InputControl::HasUsage(std::string_view usage) const {
  return std::any_of(usages_.begin(), usages_.end(), [&](const std::string& u) { return EqualsIgnoreCase(u, usage); });
}

InputControl* InputControl::TryGetChild(std::string_view name) const {
  for (InputControl* child : children_) {
    if (EqualsIgnoreCase(child->name(), name)) return child;
  }
  return nullptr;
}

InputValue InputControl::ReadValue() const { return ReadValueFrom(device_->state()); }

InputValue InputControl::ReadValueFrom(std::span<const float> state) const {
  // An index outside the array reads as 0; a negative one becomes huge in the cast and ends there
  // too.
  auto at = [&](int index) { return static_cast<std::size_t>(index) < state.size() ? state[index] : 0.0f; };
  switch (source_) {
    case Source::State:
      return InputValue::Scalar(at(index_));
    case Source::Stick:
      return InputValue::Vector(ApplyStickDeadZone({at(index_), at(index_ + 1)}));
    case Source::StickAxis: {
      const Vector2 v = parent_->ReadValueFrom(state).AsVector2();
      return InputValue::Scalar(part_ == 0 ? v.x : v.y);
    }
    case Source::StickDirection: {
      const Vector2 v = parent_->ReadValueFrom(state).AsVector2();
      // Indexed in the order up, down, left, right: a stick at (-0.6, 0.3) gives 0.3, 0, 0.6 and 0
      // after the clamp.
      const float along[] = {v.y, -v.y, -v.x, v.x};
      return InputValue::Scalar(std::max(0.0f, along[part_]));
    }
    case Source::DpadButtons: {
      // Children in the order up, down, left, right; a diagonal has unit length like a single direction.
      auto pressed = [&](int i) { return children_[i]->ReadValueFrom(state).x >= 0.5f ? 1.0f : 0.0f; };
      // Opposite directions cancel; up with right gives (1, 1), shortened to about (0.71, 0.71).
      return InputValue::Vector(Vector2(pressed(3) - pressed(2), pressed(0) - pressed(1)).normalized());
    }
    case Source::ChildAxes:
      return InputValue::Vector({children_[0]->ReadValueFrom(state).x, children_[1]->ReadValueFrom(state).x});
    case Source::TouchSlot:
      return children_[1]->ReadValueFrom(state);
  }
  return InputValue::Zero(dimension());
}

}  // namespace eng
