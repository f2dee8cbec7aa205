#pragma once
// The device layouts the system knows. A path naming any other layout ("<Pen>", "<XRController>") is valid but
// resolves to nothing.
#include <string_view>

namespace eng {

class InputDevice;

// An unconnected device of the layout, for reading control names and display names; null for unknown layouts.
const InputDevice* LayoutPrototype(std::string_view layout);

}  // namespace eng
