#pragma once
// Finds the controls of a device that a control path names.
#include <vector>

#include "engine/input/control_path.h"

namespace eng {

class InputControl;
class InputDevice;

bool MatchesDevice(const ControlPath& path, const InputDevice& device);
// In layout order; empty when the device part does not match (unless told to skip that test) or the path names no
// control.
std::vector<InputControl*> MatchControls(const ControlPath& path, const InputDevice& device, bool checkDevice = true);

}  // namespace eng
