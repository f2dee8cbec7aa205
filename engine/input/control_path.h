#pragma once
// Binding paths as the action asset writes them: a device part and zero or more control parts, joined by '/'.
//   device part:  "<Layout>" (any device of that layout), "*" (any device), or a device name ("Gamepad1"), which
//                 may carry '*' wildcards; a leading '/' is allowed ("/Keyboard/w").
//   control part: a control name with optional '*' wildcards ("touch*"), "*" (any control), or "{Usage}" (any
//                 control with that usage, e.g. "{Submit}").
// Names are letters, digits and '_'. Matching ignores case.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct ControlPath {
  struct Part {
    enum class Kind { Layout, Name, Usage };
    Kind kind = Kind::Name;
    std::string text;  // without brackets or braces; may hold '*' for names
  };

  Part device;
  std::vector<Part> controls;

  // Null with a reason in `error` when the text is not a valid path.
  static std::optional<ControlPath> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace eng
