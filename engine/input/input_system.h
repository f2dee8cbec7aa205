#pragma once
// The input system of the current engine: the connected devices, the queue of raw device events and the update that
// applies them. Each queued event, in order: the raw-event listeners see it while the device still holds its
// previous state, then the device takes the new state, then the enabled actions raise their notifications.
//
// Its state is a service of the engine (InputSystemState), made on first use, when it hooks the update into the
// frame's Input stage; Install makes it at once (a service whose Input-stage work reads device state installs
// first, so the devices are current when it runs). Every call needs a running engine.
//
// A keyboard and a mouse are always connected; gamepads, joysticks and touchscreens come and go.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/input/input_device_event.h"

namespace eng {

class Engine;
class InputActionAsset;
class InputControl;
class InputDevice;
class InputSystemState;
class Keyboard;
class Mouse;

class InputSystem {
 public:
  // Connects a new device named after its layout ("Gamepad", then "Gamepad1"...). Enabled actions pick up its
  // controls at once.
  template <class T>
  static T& AddDevice() {
    return static_cast<T&>(Connect(std::make_unique<T>(UniqueDeviceName(T::kLayout))));
  }
  // Queued: the device disconnects in order with the events before it; actions it drove are canceled then.
  static void RemoveDevice(InputDevice& device);

  static std::vector<InputDevice*> devices();
  static InputDevice* GetDevice(int id);
  static Keyboard& keyboard();
  static Mouse& mouse();
  // The most recently connected device of type T; null when there is none.
  template <class T>
  static T* Latest() {
    return static_cast<T*>(LatestOfLayout(T::kLayout));
  }

  // Raw device events, with their device (null when it has gone).
  using EventListener = Event<const InputDeviceEvent&, InputDevice*>;
  static EventListener& onEvent();
  // The controls whose value in the event differs from the device's current value by more than `threshold` (the
  // distance between the two values), in layout order. Leaf controls only, stick directions left out. Compared
  // with the device's current state, so during raw-event dispatch this lists what the event changes.
  static std::vector<const InputControl*> ChangedControls(const InputDeviceEvent& event, float threshold);

  // Processes the events queued before the call (events queued meanwhile wait for the next update). A handler's
  // exception does not stop the update; the first one is rethrown at its end.
  static void Update();
  static std::size_t queuedEventCount();
  // Makes `engine`'s input state now, so its update comes first in the Input stage.
  static void Install(Engine& engine);

 private:
  friend class InputDevice;
  friend class InputActionAsset;

  static InputDevice& Connect(std::unique_ptr<InputDevice> device);
  static std::string UniqueDeviceName(std::string_view layout);
  static InputDevice* LatestOfLayout(std::string_view layout);
  static void QueueStateEvent(InputDevice& device, const std::vector<float>& state);
  static void RegisterAsset(InputActionAsset& asset);
  static void UnregisterAsset(InputActionAsset& asset);
};

}  // namespace eng
