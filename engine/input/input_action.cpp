/*
 * Turns the state of input controls into started, performed and canceled notifications. Enabling
 * resolves the map's bindings into slots, one per control or composite, and stores what each
 * reads. A device change then re-reads the slots on that device, and Evaluate picks the most
 * actuated slot and moves the phase. Pass-through actions hold that contest only in the initial
 * check and otherwise perform for each changed slot. Handlers run in the middle of these steps and
 * may disable the action or destroy its asset, so state is written before a notification and
 * checked again after it.
 */
#include "engine/input/input_action.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "engine/input/control_path.h"
#include "engine/input/display_names.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/input_action_map.h"
#include "engine/input/input_device.h"
#include "engine/input/input_system.h"
#include "engine/input/notification_scope.h"
#include "engine/input/path_matching.h"
#include "engine/input/text_match.h"

namespace eng {
namespace {

// A button action presses at 0.5 and releases below 0.375: a trigger at 0.55 presses, at 0.4 stays
// pressed and at 0.37 lets go. Composite parts and ReadValueAsButton use this one value both ways,
// without the gap.
constexpr float kPressPoint = 0.5f;
// Three quarters of the press point, so an analog trigger held near the press point does not chatter.
constexpr float kReleasePoint = 0.375f;

bool AcceptsControl(const std::string& expected, ControlKind kind) {
  if (expected.empty()) return true;
  if (expected == "Button") return kind == ControlKind::Button;
  if (expected == "Axis") return kind == ControlKind::Button || kind == ControlKind::Axis;
  if (expected == "Vector2") {
    return kind == ControlKind::Vector2 || kind == ControlKind::Stick || kind == ControlKind::Dpad ||
           kind == ControlKind::Touch;
  }
  if (expected == "Stick") return kind == ControlKind::Stick;
  if (expected == "Dpad") return kind == ControlKind::Dpad || kind == ControlKind::Stick;
  return false;  // Vector3, Quaternion: no control of ours has such a value
}

bool AcceptsComposite(const std::string& expected) { return expected.empty() || expected == "Vector2"; }

// The index is the place in Slot::parts, where Read takes 0 minus 1 as y and 3 minus 2 as x, so
// the two must change together. Any other name counts as right.
int PartIndex(std::string_view part) {
  if (EqualsIgnoreCase(part, "up")) return 0;
  if (EqualsIgnoreCase(part, "down")) return 1;
  if (EqualsIgnoreCase(part, "left")) return 2;
  return 3;
}

bool InProgress(InputActionPhase phase) {
  return phase == InputActionPhase::Started || phase == InputActionPhase::Performed;
}

}  // namespace

// ---------------------------------------------------------------- context and value

template <>
float InputAction::CallbackContext::ReadValue<float>() const {
  return value.AsFloat();
}
template <>
Vector2 InputAction::CallbackContext::ReadValue<Vector2>() const {
  return value.AsVector2();
}
bool InputAction::CallbackContext::ReadValueAsButton() const { return value.magnitude() >= kPressPoint; }

template <>
float InputAction::ReadValue<float>() const {
  return value_.AsFloat();
}
template <>
Vector2 InputAction::ReadValue<Vector2>() const {
  return value_.AsVector2();
}

// ---------------------------------------------------------------- slots

bool InputAction::Slot::UsesDevice(const InputDevice& device) const {
  if (!composite) return &control->device() == &device;
  for (const auto& part : parts) {
    for (const InputControl* c : part) {
      if (&c->device() == &device) return true;
    }
  }
  return false;
}

bool InputAction::Slot::HasControl(const InputControl* c) const {
  if (!composite) return control == c;
  for (const auto& part : parts) {
    if (std::find(part.begin(), part.end(), c) != part.end()) return true;
  }
  return false;
}

InputValue InputAction::Slot::Read() const {
  if (!composite) return control->ReadValue();
  // Digital and normalised: a direction counts fully once pressed past the press point, and a diagonal has the
  // length of a single direction.
  float pressed[4] = {};
  for (int i = 0; i < 4; ++i) {
    for (const InputControl* c : parts[static_cast<std::size_t>(i)]) {
      if (c->ReadValue().x >= kPressPoint) pressed[i] = 1.0f;
    }
  }
  // Opposite directions cancel, so left and right held together leave x at 0. Up with right gives
  // (1, 1), scaled to about (0.71, 0.71).
  return InputValue::Vector(Vector2(pressed[3] - pressed[2], pressed[0] - pressed[1]).normalized());
}

const InputControl* InputAction::Slot::Representative() const {
  if (!composite) return control;
  const InputControl* first = nullptr;
  for (const auto& part : parts) {
    for (const InputControl* c : part) {
      if (c->ReadValue().x >= kPressPoint) return c;
      if (!first) first = c;
    }
  }
  return first;
}

// ---------------------------------------------------------------- action

InputAction::InputAction(InputActionMap& map, const InputActionData& data)
    : map_(&map), data_(data), assetAlive_(map.asset().alive_), value_(InputValue::Zero(ValueDimension())) {}

InputAction::~InputAction() = default;

int InputAction::ValueDimension() const {
  const std::string& t = data_.expectedControlType;
  if (t == "Button" || t == "Axis") return 1;
  if (t == "Vector2" || t == "Stick" || t == "Dpad") return 2;
  if (t == "Vector3") return 3;
  if (t == "Quaternion") return 4;
  return 0;
}

std::vector<const InputBinding*> InputAction::bindings() const {
  std::vector<const InputBinding*> out;
  for (const InputBinding& b : map_->bindings()) {
    if (EqualsIgnoreCase(b.action, data_.name)) out.push_back(&b);
  }
  return out;
}

// Changes no state, so it also serves controls() on a disabled action. Slots come out in binding
// order, which Winner relies on for ties.
std::vector<InputAction::Slot> InputAction::Resolve() const {
  const InputActionAsset& asset = map_->asset();
  const std::optional<InputBinding>& mask = asset.bindingMask();
  std::vector<InputDevice*> devices = InputSystem::devices();
  std::erase_if(devices, [&](const InputDevice* d) { return !asset.AllowsDevice(*d); });

  auto resolvePath = [&](const InputBinding& binding) {
    std::vector<const InputControl*> out;
    // For a composite the mask is tested on each part, not on the head, whose own path is not
    // resolved.
    if (mask && !mask->Matches(binding)) return out;
    const std::optional<ControlPath> path = ControlPath::Parse(binding.path);
    if (!path) return out;
    for (const InputDevice* device : devices) {
      for (const InputControl* c : MatchControls(*path, *device)) out.push_back(c);
    }
    return out;
  };

  std::vector<Slot> slots;
  const std::vector<InputBinding>& all = map_->bindings();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const InputBinding& b = all[i];
    if (b.isPartOfComposite || !EqualsIgnoreCase(b.action, data_.name)) continue;
    if (b.isComposite) {
      Slot slot;
      slot.composite = true;
      bool any = false;
      // Parts belong to a head by position alone: they are the unbroken run of part bindings after
      // it. With a head at 4 and parts at 5 to 8, the run ends at 9, so the map's order must be
      // kept.
      for (std::size_t j = i + 1; j < all.size() && all[j].isPartOfComposite; ++j) {
        for (const InputControl* c : resolvePath(all[j])) {
          // Read compares only x with the press point, so a part has to be a control with a single
          // number.
          if (c->kind() != ControlKind::Button && c->kind() != ControlKind::Axis) continue;
          slot.parts[static_cast<std::size_t>(PartIndex(all[j].name))].push_back(c);
          any = true;
        }
      }
      if (any && AcceptsComposite(data_.expectedControlType)) slots.push_back(std::move(slot));
      continue;
    }
    for (const InputControl* c : resolvePath(b)) {
      if (!AcceptsControl(data_.expectedControlType, c->kind())) continue;
      const bool duplicate = std::any_of(slots.begin(), slots.end(),
                                         [&](const Slot& s) { return !s.composite && s.control == c; });
      if (duplicate) continue;
      Slot slot;
      slot.control = c;
      slots.push_back(std::move(slot));
    }
  }
  for (Slot& slot : slots) slot.value = InputValue::Zero(slot.composite ? 2 : slot.control->dimension());
  return slots;
}

std::vector<const InputControl*> InputAction::controls() const {
  const std::vector<Slot> resolved = enabled() ? std::vector<Slot>() : Resolve();
  const std::vector<Slot>& slots = enabled() ? slots_ : resolved;
  std::vector<const InputControl*> out;
  auto add = [&](const InputControl* c) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  };
  for (const Slot& slot : slots) {
    if (!slot.composite) {
      add(slot.control);
      continue;
    }
    for (const auto& part : slot.parts) {
      for (const InputControl* c : part) add(c);
    }
  }
  return out;
}

std::string InputAction::GetBindingDisplayString(std::string_view group) const {
  auto inGroup = [&](const InputBinding& b) { return group.empty() || b.InGroup(group); };
  std::string out;
  auto append = [&](const std::string& text) {
    if (text.empty()) return;
    if (!out.empty()) out += " | ";
    out += text;
  };
  const std::vector<InputBinding>& all = map_->bindings();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const InputBinding& b = all[i];
    if (b.isPartOfComposite || !EqualsIgnoreCase(b.action, data_.name)) continue;
    if (!b.isComposite) {
      if (inGroup(b)) append(BindingPathDisplayName(b.path));
      continue;
    }
    std::string parts;
    for (std::size_t j = i + 1; j < all.size() && all[j].isPartOfComposite; ++j) {
      // The group is tested on the parts, not the head, so a composite shows only its parts in the
      // group, and append drops it when none is left.
      if (!inGroup(all[j])) continue;
      if (!parts.empty()) parts += "/";
      parts += BindingPathDisplayName(all[j].path);
    }
    append(parts);
  }
  return out;
}

void InputAction::ReadSlots() {
  for (Slot& slot : slots_) slot.value = slot.Read();
}

// The strict comparison leaves a tie with the earlier slot unless the later one holds the current
// driver. With two buttons at 1.0, the one already driving keeps the action. A slot at rest has
// magnitude 0 and cannot win.
const InputAction::Slot* InputAction::Winner() const {
  const Slot* best = nullptr;
  float bestMagnitude = 0.0f;
  for (const Slot& slot : slots_) {
    const float m = slot.value.magnitude();
    const bool drives = active_ && slot.HasControl(active_);
    if (m > bestMagnitude || (m > 0.0f && m == bestMagnitude && drives)) {
      best = &slot;
      bestMagnitude = m;
    }
  }
  return best;
}

bool InputAction::Raise(Notification& notification, InputActionPhase phase, const InputControl* control) {
  CallbackContext context;
  context.action = this;
  context.phase = phase;
  context.control = control;
  context.value = value_;
  // Copied to the stack because the handler may destroy this action along with its asset. The flag
  // is read first below, since enabled() touches a member that may be gone.
  const std::shared_ptr<bool> alive = assetAlive_;
  NotificationScope::Guard([&] { notification.Invoke(context); });
  return *alive && enabled();
}

void InputAction::Evaluate(bool initial) {
  if (data_.type == InputActionKind::PassThrough) {
    // Only the initial check lands here: the most actuated input performs once.
    const Slot* winner = Winner();
    if (!winner) return;
    value_ = winner->value;
    active_ = winner->Representative();
    phase_ = InputActionPhase::Performed;
    Raise(performed, InputActionPhase::Performed, active_);
    return;
  }

  const Slot* winner = Winner();
  const InputValue previous = value_;
  const InputValue next = winner ? winner->value : InputValue::Zero(ValueDimension());
  const InputControl* driver = winner ? winner->Representative() : nullptr;
  // The old driver is kept aside because a release to zero has no winner to name. The new value
  // and driver are stored before a handler runs, so one that reads the action sees what it is told
  // about.
  const InputControl* releasing = active_;
  value_ = next;
  active_ = driver;

  if (data_.type == InputActionKind::Value) {
    // For a Value action moving through 0, 0.4, 0.9 and 0, the first step raises started and
    // performed, the second performed, the last canceled. An equal value raises nothing.
    if (!initial && next == previous) return;
    if (!next.isZero()) {
      if (phase_ == InputActionPhase::Waiting) {
        phase_ = InputActionPhase::Started;
        if (!Raise(started, InputActionPhase::Started, driver)) return;
      }
      phase_ = InputActionPhase::Performed;
      Raise(performed, InputActionPhase::Performed, driver);
    } else if (InProgress(phase_)) {
      phase_ = InputActionPhase::Waiting;
      Raise(canceled, InputActionPhase::Canceled, releasing);
    }
    return;
  }

  // Button.
  const float magnitude = next.magnitude();
  // The press raises both notifications, then nothing comes until the release: readings of 0.3,
  // 0.6, 0.45 and 0.3 give nothing, started with performed, nothing, and canceled. value_ still
  // follows each reading, so that canceled context carries 0.3, not zero.
  if (phase_ == InputActionPhase::Waiting && magnitude >= kPressPoint) {
    phase_ = InputActionPhase::Started;
    if (!Raise(started, InputActionPhase::Started, driver)) return;
    phase_ = InputActionPhase::Performed;
    Raise(performed, InputActionPhase::Performed, driver);
  } else if (InProgress(phase_) && magnitude < kReleasePoint) {
    phase_ = InputActionPhase::Waiting;
    Raise(canceled, InputActionPhase::Canceled, releasing);
  }
}

void InputAction::Enable() {
  if (enabled()) return;
  NotificationScope scope;
  phase_ = InputActionPhase::Waiting;
  value_ = InputValue::Zero(ValueDimension());
  active_ = nullptr;
  slots_ = Resolve();
  // These readings are the baseline for OnDeviceState. Without the initial check, a control
  // already held stays quiet until a slot changes.
  ReadSlots();
  if (data_.initialStateCheck) Evaluate(true);
  scope.Finish();
}

void InputAction::Disable() {
  if (!enabled()) return;
  NotificationScope scope;
  // Read before the phase is overwritten, as it decides whether a cancel is owed. The rest is
  // cleared before the handler runs, so the handler sees a disabled action with a zero value and
  // may enable it again.
  const bool wasInProgress = InProgress(phase_);
  phase_ = InputActionPhase::Disabled;
  value_ = InputValue::Zero(ValueDimension());
  active_ = nullptr;
  slots_.clear();
  if (wasInProgress) {
    CallbackContext context;
    context.action = this;
    context.phase = InputActionPhase::Canceled;
    context.value = value_;
    NotificationScope::Guard([&] { canceled.Invoke(context); });
  }
  scope.Finish();
}

void InputAction::OnDeviceState(const InputDevice& device) {
  if (!enabled()) return;
  // Holds indexes rather than pointers, because a handler can rebuild slots_ while the loop below
  // runs.
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    if (!slot.UsesDevice(device)) continue;
    const InputValue now = slot.Read();
    if (now == slot.value) continue;
    slot.value = now;
    changed.push_back(i);
  }
  if (changed.empty()) return;

  if (data_.type != InputActionKind::PassThrough) {
    Evaluate(false);
    return;
  }
  // Every input that changed performs with its own value, in binding order.
  const std::shared_ptr<bool> alive = assetAlive_;
  for (std::size_t i : changed) {
    if (!*alive || !enabled() || i >= slots_.size()) return;
    const Slot& slot = slots_[i];
    value_ = slot.value;
    active_ = slot.Representative();
    // A release performs too, with a zero value. The phase then rests at Waiting, so disabling the
    // action afterwards raises no canceled.
    phase_ = slot.value.isZero() ? InputActionPhase::Waiting : InputActionPhase::Performed;
    if (!Raise(performed, InputActionPhase::Performed, active_)) return;
  }
}

void InputAction::Refresh() {
  if (!enabled()) return;
  slots_ = Resolve();
  ReadSlots();
  if (data_.type != InputActionKind::PassThrough) {
    Evaluate(false);
    return;
  }
  // A pass-through action has no contest to hand over to another slot, so it is canceled only when
  // the control that last performed has left the slots.
  const bool stillThere =
      std::any_of(slots_.begin(), slots_.end(), [&](const Slot& s) { return active_ && s.HasControl(active_); });
  if (stillThere) return;
  // The control may belong to a device that is about to go.
  active_ = nullptr;
  if (!InProgress(phase_)) return;
  phase_ = InputActionPhase::Waiting;
  value_ = InputValue::Zero(ValueDimension());
  Raise(canceled, InputActionPhase::Canceled, nullptr);
}

// Ends in the same state as Disable, but an action in progress gets no canceled notification.
void InputAction::ResetSilently() {
  phase_ = InputActionPhase::Disabled;
  value_ = InputValue::Zero(ValueDimension());
  active_ = nullptr;
  slots_.clear();
}

}  // namespace eng
