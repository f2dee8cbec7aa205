/*
 * Builds a device's tree of controls and stages changes to its state. The Add calls create
 * controls that the device owns, and controls with raw input get slots in a flat float array. Two
 * arrays of equal size run side by side: state_ holds what has been processed, queued_ what will
 * hold once the pending events are applied. QueueWrites edits queued_ and hands it to InputSystem,
 * whose Update later replaces state_ with the queued copy.
 */
#include "engine/input/input_device.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

#include "engine/input/input_system.h"
#include "engine/input/text_match.h"

namespace eng {

InputDevice::InputDevice(std::string layout, std::string name) : layout_(std::move(layout)), name_(std::move(name)) {}

InputDevice::~InputDevice() = default;

// Descends one level per path part: "leftStick/up" finds leftStick among the top controls, then up
// among its children. An empty path gives null, and a trailing slash is ignored because nothing is
// left to look up after it.
InputControl* InputDevice::TryGetControl(std::string_view relativePath) const {
  const std::vector<InputControl*>* level = &children_;
  InputControl* found = nullptr;
  while (!relativePath.empty()) {
    const std::size_t slash = relativePath.find('/');
    const std::string_view part = relativePath.substr(0, slash);
    relativePath = slash == std::string_view::npos ? std::string_view() : relativePath.substr(slash + 1);
    found = nullptr;
    for (InputControl* c : *level) {
      if (EqualsIgnoreCase(c->name(), part)) {
        found = c;
        break;
      }
    }
    if (!found) return nullptr;
    level = &found->children();
  }
  return found;
}

// Composite controls call this for themselves before adding their children, which keeps all_ depth
// first. The heap allocation keeps the returned reference and the raw pointers in the tree valid
// while owned_ grows.
InputControl& InputDevice::Add(InputControl* parent, std::string name, std::string displayName, ControlKind kind) {
  auto owned = std::unique_ptr<InputControl>(new InputControl());
  InputControl& control = *owned;
  // Built before name is moved from on the next line.
  control.path_ = (parent ? parent->path() : "/" + name_) + "/" + name;
  control.name_ = std::move(name);
  control.displayName_ = std::move(displayName);
  control.kind_ = kind;
  control.device_ = this;
  control.parent_ = parent;
  (parent ? parent->children_ : children_).push_back(&control);
  all_.push_back(&control);
  owned_.push_back(std::move(owned));
  return control;
}

// Returns the first of count new slots, zeroed in both arrays. Controls keep an index, not a
// pointer, since resizing may move the floats. A stick followed by a button takes slots 0 and 1,
// then 2.
int InputDevice::AllocateState(int count) {
  const int index = static_cast<int>(state_.size());
  state_.resize(state_.size() + static_cast<std::size_t>(count), 0.0f);
  queued_.resize(state_.size(), 0.0f);
  return index;
}

InputControl& InputDevice::AddButton(InputControl* parent, std::string name, std::string displayName,
                                     std::vector<std::string> usages) {
  InputControl& c = Add(parent, std::move(name), std::move(displayName), ControlKind::Button);
  c.index_ = AllocateState(1);
  c.usages_ = std::move(usages);
  return c;
}

InputControl& InputDevice::AddAxis(InputControl* parent, std::string name, std::string displayName) {
  InputControl& c = Add(parent, std::move(name), std::move(displayName), ControlKind::Axis);
  c.index_ = AllocateState(1);
  return c;
}

// Only the stick itself gets state, two raw floats. Its six children keep index_ at -1 and are
// computed from the parent, so they cannot be targets of QueueWrites.
InputControl& InputDevice::AddStick(InputControl* parent, std::string name, std::string displayName) {
  InputControl& stick = Add(parent, std::move(name), displayName, ControlKind::Stick);
  stick.source_ = InputControl::Source::Stick;
  stick.index_ = AllocateState(2);
  const char* axes[] = {"x", "y"};
  for (int i = 0; i < 2; ++i) {
    InputControl& axis = Add(&stick, axes[i], displayName + " " + (i == 0 ? "X" : "Y"), ControlKind::Axis);
    axis.source_ = InputControl::Source::StickAxis;
    axis.part_ = i;
  }
  const char* directions[] = {"up", "down", "left", "right"};
  const char* shown[] = {" Up", " Down", " Left", " Right"};
  for (int i = 0; i < 4; ++i) {
    InputControl& direction = Add(&stick, directions[i], displayName + shown[i], ControlKind::Button);
    direction.source_ = InputControl::Source::StickDirection;
    direction.part_ = i;
  }
  return stick;
}

// The reverse of a stick: the dpad has no slot and each of its four buttons owns one, so writes go
// to the buttons.
InputControl& InputDevice::AddDpad(InputControl* parent, std::string name, std::string displayName) {
  InputControl& dpad = Add(parent, std::move(name), displayName, ControlKind::Dpad);
  dpad.source_ = InputControl::Source::DpadButtons;
  AddButton(&dpad, "up", displayName + " Up");
  AddButton(&dpad, "down", displayName + " Down");
  AddButton(&dpad, "left", displayName + " Left");
  AddButton(&dpad, "right", displayName + " Right");
  return dpad;
}

InputControl& InputDevice::AddVector2(InputControl* parent, std::string name, std::string displayName) {
  InputControl& vector = Add(parent, std::move(name), displayName, ControlKind::Vector2);
  vector.source_ = InputControl::Source::ChildAxes;
  AddAxis(&vector, "x", displayName + " X");
  AddAxis(&vector, "y", displayName + " Y");
  return vector;
}

InputControl& InputDevice::AddTouch(InputControl* parent, std::string name, std::string displayName) {
  InputControl& touch = Add(parent, std::move(name), std::move(displayName), ControlKind::Touch);
  touch.source_ = InputControl::Source::TouchSlot;
  AddButton(&touch, "press", "Press");
  AddVector2(&touch, "position", "Position");
  return touch;
}

// Writes accumulate in queued_, so setting a stick and then a trigger before one update queues two
// events, the second carrying both changes. Starting from state_ instead would let the second
// event undo the first.
void InputDevice::QueueWrites(std::initializer_list<StateWrite> writes) {
  // The id is assigned on connection, after construction, so a device's constructor cannot queue
  // writes.
  if (id_ == 0) throw std::logic_error("input device " + name_ + " is not connected to the input system");
  for (const StateWrite& w : writes) {
    const InputControl& c = *w.control;
    if (c.source_ == InputControl::Source::Stick) {
      queued_[c.index_] = w.x;
      queued_[c.index_ + 1] = w.y;
    } else if (c.source_ == InputControl::Source::State) {
      queued_[c.index_] = w.x;
    } else {
      throw std::logic_error("control " + c.path() + " has no state of its own");
    }
  }
  InputSystem::QueueStateEvent(*this, queued_);
}

InputValue InputDevice::QueuedValue(const InputControl& control) const {
  // Returns the pair exactly as written. A deflection of 0.1 reads back as 0.1 here, though it
  // lies inside the dead zone and would otherwise read as zero.
  if (control.source_ == InputControl::Source::Stick) {
    return InputValue::Vector({queued_[control.index_], queued_[control.index_ + 1]});
  }
  return control.ReadValueFrom(queued_);
}

}  // namespace eng
