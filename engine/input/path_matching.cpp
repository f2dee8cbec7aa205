/*
 * Tests a parsed control path against a device and walks its control tree, one path part per
 * level. MatchControls checks the device part, then Collect descends from the device's children.
 */
#include "engine/input/path_matching.h"

#include <cstddef>

#include "engine/input/input_device.h"
#include "engine/input/text_match.h"

namespace eng {
namespace {

bool PartMatches(const ControlPath::Part& part, const InputControl& control) {
  switch (part.kind) {
    case ControlPath::Part::Kind::Usage: return control.HasUsage(part.text);
    case ControlPath::Part::Kind::Name: return GlobMatchIgnoreCase(part.text, control.name());
    // A layout part selects devices only, so below the device it matches nothing.
    case ControlPath::Part::Kind::Layout: return false;
  }
  return false;
}

// With two parts, level 0 filters the device's children and level 1 the children of each match;
// only matches of the last part are added to out.
void Collect(const ControlPath& path, std::size_t level, const std::vector<InputControl*>& candidates,
             std::vector<InputControl*>& out) {
  for (InputControl* control : candidates) {
    if (!PartMatches(path.controls[level], *control)) continue;
    if (level + 1 == path.controls.size()) {
      out.push_back(control);
    } else {
      Collect(path, level + 1, control->children(), out);
    }
  }
}

}  // namespace

bool MatchesDevice(const ControlPath& path, const InputDevice& device) {
  switch (path.device.kind) {
    case ControlPath::Part::Kind::Layout: return EqualsIgnoreCase(path.device.text, device.layout());
    case ControlPath::Part::Kind::Name: return GlobMatchIgnoreCase(path.device.text, device.name());
    case ControlPath::Part::Kind::Usage: return false;
  }
  return false;
}

std::vector<InputControl*> MatchControls(const ControlPath& path, const InputDevice& device, bool checkDevice) {
  std::vector<InputControl*> out;
  // Collect reads path.controls[0] at once, so a path without control parts must stop here.
  if (path.controls.empty() || (checkDevice && !MatchesDevice(path, device))) return out;
  Collect(path, 0, device.children(), out);
  return out;
}

}  // namespace eng
