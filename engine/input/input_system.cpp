/*
 * Holds the engine's input state and carries events from devices to action assets. Device writes
 * and removals enter one queue, so they take effect in the order they were made. Update drains it:
 * listeners see an event first, then the device takes the new state, then the assets react.
 * Handlers may connect devices, queue events or destroy assets while this runs, so devices are
 * found by id and assets by serial instead of by held iterators.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <utility>

#include "engine/core/engine.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/input_device.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/notification_scope.h"

namespace eng {

// What the system's own helpers may touch inside devices and assets.
struct InputSystemInternals {
  static void SetId(InputDevice& device, int id) { device.id_ = id; }
  static std::uint64_t Serial(const InputActionAsset& asset) { return asset.serial_; }
  static void Register(InputActionAsset& asset, InputSystemState* system, std::uint64_t serial) {
    asset.system_ = system;
    asset.serial_ = serial;
  }
  static void ResetSilently(InputActionAsset& asset) { asset.ResetSilently(); }
};

namespace {

// A removal uses only event.deviceId; type and state stay empty.
struct QueuedItem {
  enum class Kind { State, Removal };
  Kind kind = Kind::State;
  InputDeviceEvent event;
};

// Declared ahead because the InputSystemState constructor calls it, while its body needs that
// class complete.
InputDevice& Attach(InputSystemState& s, std::unique_ptr<InputDevice> device);

}  // namespace

// The current engine's devices, queue, listeners and action assets: a service, made with the keyboard and the mouse
// connected and its update hooked into the engine's Input stage.
class InputSystemState {
 public:
  // Attaches through *this, since S() would ask the engine for the very service still being made.
  // Keyboard and mouse get ids 1 and 2.
  explicit InputSystemState(Engine& engine) {
    keyboard = &static_cast<Keyboard&>(Attach(*this, std::make_unique<Keyboard>()));
    mouse = &static_cast<Mouse&>(Attach(*this, std::make_unique<Mouse>()));
    engine.AddStageHook(Stage::Input, [] { InputSystem::Update(); });
  }
  // The assets may outlive the engine (a game module holding one); they let go of the devices, silently.
  ~InputSystemState() {
    for (InputActionAsset* asset : assets) {
      InputSystemInternals::ResetSilently(*asset);
      // Clearing the system pointer makes a later UnregisterAsset skip this destroyed object.
      InputSystemInternals::Register(*asset, nullptr, 0);
    }
  }
  InputSystemState(const InputSystemState&) = delete;
  InputSystemState& operator=(const InputSystemState&) = delete;

  std::vector<std::unique_ptr<InputDevice>> devices;  // in connection order
  Keyboard* keyboard = nullptr;
  Mouse* mouse = nullptr;
  // Starts at 1 because 0 means not connected. Ids are not reused, so an event left over from a
  // removed device cannot reach a newer one.
  int nextDeviceId = 1;
  std::deque<QueuedItem> queue;
  InputSystem::EventListener onEvent;
  std::vector<InputActionAsset*> assets;  // in creation order
  // Serials are not reused either, so an asset created at a destroyed one's address is not
  // mistaken for it; 0 marks an unregistered asset.
  std::uint64_t nextAssetSerial = 1;
};

namespace {

InputSystemState& S() { return Engine::Current().Service<InputSystemState>(); }

InputDevice& Attach(InputSystemState& s, std::unique_ptr<InputDevice> device) {
  InputSystemInternals::SetId(*device, s.nextDeviceId++);
  InputDevice& added = *device;
  s.devices.push_back(std::move(device));
  return added;
}

// Assets can be destroyed by the handlers the loop runs, so each one is looked up again before its turn.
template <class F>
void ForEachAsset(F&& call) {
  // Assets registered during the loop are not in this snapshot and wait for the next pass.
  std::vector<std::uint64_t> serials;
  for (InputActionAsset* asset : S().assets) serials.push_back(InputSystemInternals::Serial(*asset));
  for (std::uint64_t serial : serials) {
    const auto& assets = S().assets;
    const auto it = std::find_if(assets.begin(), assets.end(),
                                 [serial](const InputActionAsset* a) { return InputSystemInternals::Serial(*a) == serial; });
    if (it != assets.end()) call(**it);
  }
}

}  // namespace

// Takes the lowest free name: with only "Gamepad1" still connected, the next gamepad becomes
// "Gamepad" again.
std::string InputSystem::UniqueDeviceName(std::string_view layout) {
  const std::string base(layout);
  for (int n = 0;; ++n) {
    const std::string name = n == 0 ? base : base + std::to_string(n);
    const auto& devices = S().devices;
    if (std::none_of(devices.begin(), devices.end(), [&](const auto& d) { return d->name() == name; })) return name;
  }
}

InputDevice& InputSystem::Connect(std::unique_ptr<InputDevice> device) {
  InputDevice& added = Attach(S(), std::move(device));
  NotificationScope scope;
  ForEachAsset([](InputActionAsset& asset) { asset.OnDevicesChanged(); });
  scope.Finish();
  return added;
}

// Queuing a removal twice is harmless, as the second finds no device with that id. Update ignores
// removals of the keyboard and mouse.
void InputSystem::RemoveDevice(InputDevice& device) {
  QueuedItem item;
  item.kind = QueuedItem::Kind::Removal;
  item.event.deviceId = device.id();
  S().queue.push_back(std::move(item));
}

std::vector<InputDevice*> InputSystem::devices() {
  std::vector<InputDevice*> out;
  for (const auto& d : S().devices) out.push_back(d.get());
  return out;
}

InputDevice* InputSystem::GetDevice(int id) {
  for (const auto& d : S().devices) {
    if (d->id() == id) return d.get();
  }
  return nullptr;
}

Keyboard& InputSystem::keyboard() { return *S().keyboard; }

Mouse& InputSystem::mouse() { return *S().mouse; }

InputDevice* InputSystem::LatestOfLayout(std::string_view layout) {
  const auto& devices = S().devices;
  for (auto it = devices.rbegin(); it != devices.rend(); ++it) {
    if ((*it)->layout() == layout) return it->get();
  }
  return nullptr;
}

InputSystem::EventListener& InputSystem::onEvent() { return S().onEvent; }

// With a threshold of 0.5, a button going from 0 to 1 is listed and one going from 0 to 0.5 is
// not, since the comparison is strict. An unknown device or a state of another size gives an empty
// list.
std::vector<const InputControl*> InputSystem::ChangedControls(const InputDeviceEvent& event, float threshold) {
  std::vector<const InputControl*> out;
  const InputDevice* device = GetDevice(event.deviceId);
  if (!device || event.state.size() != device->state().size()) return out;
  for (const InputControl* control : device->allControls()) {
    if (!control->children().empty() || control->synthetic()) continue;
    // Comparing x is enough: the leaves are buttons and axes, which are scalars.
    const float before = control->ReadValue().x;
    const float after = control->ReadValueFrom(event.state).x;
    if (std::abs(after - before) > threshold) out.push_back(control);
  }
  return out;
}

void InputSystem::QueueStateEvent(InputDevice& device, const std::vector<float>& state) {
  QueuedItem item;
  item.event.type = kStateEventType;
  item.event.deviceId = device.id();
  // Copied, so later writes to the device's queued_ leave events already in the queue unchanged.
  item.event.state = state;
  S().queue.push_back(std::move(item));
}

std::size_t InputSystem::queuedEventCount() { return S().queue.size(); }

// Asking for the service constructs it, and the constructor adds the update hook.
void InputSystem::Install(Engine& engine) { engine.Service<InputSystemState>(); }

void InputSystem::Update() {
  InputSystemState& s = S();
  NotificationScope scope;
  // The count is fixed up front: if three events are queued and a handler adds a fourth, three run
  // and one stays. The empty check covers a handler that drains the queue itself through a nested
  // Update.
  for (std::size_t pending = s.queue.size(); pending > 0 && !s.queue.empty(); --pending) {
    QueuedItem item = std::move(s.queue.front());
    s.queue.pop_front();
    const auto owner = std::find_if(s.devices.begin(), s.devices.end(),
                                    [&](const auto& d) { return d->id() == item.event.deviceId; });
    if (owner == s.devices.end()) continue;  // disconnected meanwhile
    // Refers to the device, not its slot in the vector, which may move when a handler connects
    // another device.
    InputDevice& device = **owner;

    if (item.kind == QueuedItem::Kind::Removal) {
      if (&device == s.keyboard || &device == s.mouse) continue;
      // Kept alive until every action has let go of its controls.
      std::unique_ptr<InputDevice> removed = std::move(*owner);
      // Erased before the assets are told, so they no longer find the device when they look up
      // their controls again.
      s.devices.erase(owner);
      ForEachAsset([](InputActionAsset& asset) { asset.OnDevicesChanged(); });
      continue;
    }

    // Controls read the state by index, so a state of another size is dropped.
    if (item.event.state.size() != device.state_.size()) continue;
    const int id = device.id();
    // Must run before the state is replaced, because ChangedControls compares the event with the
    // device's current values.
    NotificationScope::Guard([&] { s.onEvent.Invoke(item.event, &device); });
    // A raw-event handler cannot disconnect the device (removal is queued), but stay safe against a reset.
    if (GetDevice(id) != &device) continue;
    device.state_ = std::move(item.event.state);
    ForEachAsset([&](InputActionAsset& asset) { asset.OnDeviceState(device); });
  }
  // Walks a copied list of pointers, so connecting a device from AfterUpdate does not disturb the
  // loop. Events queued here wait for the next update.
  for (InputDevice* device : devices()) device->AfterUpdate();
  // Comes last because it may rethrow a handler's exception, which would skip any work after it.
  scope.Finish();
}

void InputSystem::RegisterAsset(InputActionAsset& asset) {
  InputSystemState& s = S();
  InputSystemInternals::Register(asset, &s, s.nextAssetSerial++);
  s.assets.push_back(&asset);
}

void InputSystem::UnregisterAsset(InputActionAsset& asset) {
  // Uses the system stored in the asset, not S(), so an asset that outlives its engine can still
  // unregister.
  if (asset.system_) std::erase(asset.system_->assets, &asset);
  InputSystemInternals::Register(asset, nullptr, 0);
}

}  // namespace eng
