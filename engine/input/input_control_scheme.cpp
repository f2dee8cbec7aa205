/*
 * Matches connected devices to a scheme's requirements by parsed control path, either testing one
 * device against any requirement or assigning devices greedily, group by group, without revisiting
 * an earlier pick.
 */
#include "engine/input/input_control_scheme.h"

#include <algorithm>
#include <cstddef>

#include "engine/input/control_path.h"
#include "engine/input/input_device.h"
#include "engine/input/path_matching.h"

namespace eng {
namespace {
// A path that fails to parse matches no device, so that requirement counts as unmet.
bool RequirementMatches(const InputControlScheme::DeviceRequirement& requirement, const InputDevice& device) {
  const std::optional<ControlPath> path = ControlPath::Parse(requirement.devicePath);
  return path && MatchesDevice(*path, device);
}
}  // namespace

bool InputControlScheme::SupportsDevice(const InputDevice& device) const {
  return std::any_of(devices.begin(), devices.end(),
                     [&](const DeviceRequirement& r) { return RequirementMatches(r, device); });
}

std::optional<std::vector<InputDevice*>> InputControlScheme::PickDevicesFrom(
    const std::vector<InputDevice*>& available) const {
  std::vector<InputDevice*> picked;
  // Requirements come in groups: one requirement and the isOR ones right after it.
  for (std::size_t start = 0; start < devices.size();) {
    // Requirements A, B (isOR), C form the groups [0, 2) and [2, 3).
    std::size_t end = start + 1;
    while (end < devices.size() && devices[end].isOR) ++end;
    bool satisfied = false;
    bool optional = true;
    for (std::size_t i = start; i < end && !satisfied; ++i) {
      // Only consulted when the group fails, by which point each alternative has been examined; a
      // single non-optional one makes the whole group required.
      optional = optional && devices[i].isOptional;
      for (InputDevice* device : available) {
        // A device serves one requirement only.
        if (std::find(picked.begin(), picked.end(), device) != picked.end()) continue;
        if (RequirementMatches(devices[i], *device)) {
          picked.push_back(device);
          satisfied = true;
          break;
        }
      }
    }
    if (!satisfied && !optional) return std::nullopt;
    start = end;
  }
  return picked;
}

}  // namespace eng
