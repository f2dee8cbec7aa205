#include "engine/input/display_names.h"

#include <cstddef>
#include <optional>

#include "engine/input/control_path.h"
#include "engine/input/device_layouts.h"
#include "engine/input/input_device.h"
#include "engine/input/input_system.h"
#include "engine/input/path_matching.h"

namespace eng {
namespace {
// The layout a device part stands for: itself for "<Layout>", the connected device's layout for a device name, and
// for a name that is not connected, the layout it is made from ("Gamepad1" is a second "Gamepad").
const InputDevice* Prototype(const ControlPath::Part& device) {
  if (device.kind == ControlPath::Part::Kind::Layout) return LayoutPrototype(device.text);
  for (const InputDevice* connected : InputSystem::devices()) {
    if (connected->name() == device.text) return LayoutPrototype(connected->layout());
  }
  const std::size_t end = device.text.find_last_not_of("0123456789");
  return LayoutPrototype(std::string_view(device.text).substr(0, end == std::string::npos ? 0 : end + 1));
}
}  // namespace

std::string BindingPathDisplayName(std::string_view text) {
  const std::optional<ControlPath> path = ControlPath::Parse(text);
  if (!path) return std::string(text);
  if (path->controls.empty()) return path->device.text;
  const ControlPath::Part& last = path->controls.back();
  if (last.kind == ControlPath::Part::Kind::Usage) return last.text;
  if (const InputDevice* prototype = Prototype(path->device)) {
    const std::vector<InputControl*> matches = MatchControls(*path, *prototype, false);
    if (!matches.empty()) return matches.front()->displayName();
  }
  return last.text;
}

}  // namespace eng
