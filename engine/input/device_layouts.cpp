/*
 * Looks up a layout by name, ignoring case, among one sample device of each known kind, built at
 * the first call and kept until the program ends.
 */
#include "engine/input/device_layouts.h"

#include <memory>
#include <vector>

#include "engine/input/gamepad.h"
#include "engine/input/joystick.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/text_match.h"
#include "engine/input/touchscreen.h"

namespace eng {

// The result points into the static list, so callers share it and must not delete it.
const InputDevice* LayoutPrototype(std::string_view layout) {
  // Built once and never changed: constants, not state.
  static const std::vector<std::unique_ptr<const InputDevice>> prototypes = [] {
    std::vector<std::unique_ptr<const InputDevice>> all;
    all.push_back(std::make_unique<Keyboard>());
    all.push_back(std::make_unique<Mouse>());
    all.push_back(std::make_unique<Gamepad>());
    all.push_back(std::make_unique<Joystick>());
    all.push_back(std::make_unique<Touchscreen>());
    return all;
  }();
  for (const auto& prototype : prototypes) {
    if (EqualsIgnoreCase(prototype->layout(), layout)) return prototype.get();
  }
  return nullptr;
}

}  // namespace eng
