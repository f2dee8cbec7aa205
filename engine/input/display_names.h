#pragma once
// Display text for binding paths, as binding display strings show them.
#include <string>
#include <string_view>

namespace eng {

// The display name of the first control the path names on its layout ("<Keyboard>/k" gives "K",
// "<Gamepad>/leftStick/up" gives "Left Stick Up"), whether or not such a device is connected. A usage shows as its
// name ("*/{Submit}" gives "Submit"); a path on an unknown layout or naming no control shows its last part as
// written. A path that does not parse shows as written.
std::string BindingPathDisplayName(std::string_view path);

}  // namespace eng
