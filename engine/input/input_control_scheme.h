#pragma once
// A control scheme: a named set of device requirements and the binding group its bindings carry.
#include <optional>
#include <string>
#include <vector>

namespace eng {

class InputDevice;

struct InputControlScheme {
  struct DeviceRequirement {
    std::string devicePath;  // a device-only control path, e.g. "<Gamepad>"
    bool isOptional = false;
    // Satisfied together with the requirement before it: either one is enough.
    bool isOR = false;

    friend bool operator==(const DeviceRequirement&, const DeviceRequirement&) = default;
  };

  std::string name;
  std::string bindingGroup;
  std::vector<DeviceRequirement> devices;

  // Whether any requirement names this device.
  bool SupportsDevice(const InputDevice& device) const;
  // The devices that meet the requirements, one per satisfied requirement in order; null when a required one (or
  // every alternative of an OR group) finds no device. A scheme without requirements matches with no devices.
  std::optional<std::vector<InputDevice*>> PickDevicesFrom(const std::vector<InputDevice*>& available) const;

  friend bool operator==(const InputControlScheme&, const InputControlScheme&) = default;
};

}  // namespace eng
