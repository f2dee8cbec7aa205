#include "engine/input/input_system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/reset_hooks.h"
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
  static void ResetSilently(InputActionAsset& asset) { asset.ResetSilently(); }
};

namespace {

struct QueuedItem {
  enum class Kind { State, Removal };
  Kind kind = Kind::State;
  InputDeviceEvent event;
};

struct SystemState {
  std::vector<std::unique_ptr<InputDevice>> devices;  // in connection order
  Keyboard* keyboard = nullptr;
  Mouse* mouse = nullptr;
  int nextDeviceId = 1;
  std::deque<QueuedItem> queue;
  InputSystem::EventListener onEvent;
  std::vector<InputActionAsset*> assets;  // in creation order
  std::uint64_t nextAssetSerial = 1;
  Engine* installedOn = nullptr;
};

SystemState& S();

void ConnectDefaults(SystemState& s);

void Reset(SystemState& s) {
  for (InputActionAsset* asset : s.assets) InputSystemInternals::ResetSilently(*asset);
  s.devices.clear();
  s.keyboard = nullptr;
  s.mouse = nullptr;
  s.nextDeviceId = 1;
  s.queue.clear();
  s.onEvent.Clear();
  s.installedOn = nullptr;
  ConnectDefaults(s);
}

SystemState& S() {
  static SystemState state;
  static const bool initialised = [] {
    RegisterResetHook([] { Reset(state); });
    ConnectDefaults(state);
    return true;
  }();
  (void)initialised;
  return state;
}

InputDevice& Attach(SystemState& s, std::unique_ptr<InputDevice> device) {
  InputSystemInternals::SetId(*device, s.nextDeviceId++);
  InputDevice& added = *device;
  s.devices.push_back(std::move(device));
  return added;
}

void ConnectDefaults(SystemState& s) {
  s.keyboard = &static_cast<Keyboard&>(Attach(s, std::make_unique<Keyboard>()));
  s.mouse = &static_cast<Mouse&>(Attach(s, std::make_unique<Mouse>()));
}

// Assets can be destroyed by the handlers the loop runs, so each one is looked up again before its turn.
template <class F>
void ForEachAsset(F&& call) {
  std::vector<std::uint64_t> serials;
  for (InputActionAsset* asset : S().assets) serials.push_back(InputSystemInternals::Serial(*asset));
  for (std::uint64_t serial : serials) {
    const auto& assets = S().assets;
    const auto it = std::find_if(assets.begin(), assets.end(),
                                 [serial](const InputActionAsset* a) { return InputSystemInternals::Serial(*a) == serial; });
    if (it != assets.end()) call(**it);
  }
}

void EnsureInstalled() {
  if (Engine::HasCurrent()) InputSystem::Install(Engine::Current());
}

}  // namespace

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

void InputSystem::RemoveDevice(InputDevice& device) {
  QueuedItem item;
  item.kind = QueuedItem::Kind::Removal;
  item.event.deviceId = device.id();
  S().queue.push_back(std::move(item));
  EnsureInstalled();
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

std::vector<const InputControl*> InputSystem::ChangedControls(const InputDeviceEvent& event, float threshold) {
  std::vector<const InputControl*> out;
  const InputDevice* device = GetDevice(event.deviceId);
  if (!device || event.state.size() != device->state().size()) return out;
  for (const InputControl* control : device->allControls()) {
    if (!control->children().empty() || control->synthetic()) continue;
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
  item.event.state = state;
  S().queue.push_back(std::move(item));
  EnsureInstalled();
}

std::size_t InputSystem::queuedEventCount() { return S().queue.size(); }

void InputSystem::Install(Engine& engine) {
  SystemState& s = S();
  if (s.installedOn == &engine) return;
  s.installedOn = &engine;
  engine.AddStageHook(Stage::Input, [] { Update(); });
}

void InputSystem::Update() {
  SystemState& s = S();
  NotificationScope scope;
  for (std::size_t pending = s.queue.size(); pending > 0 && !s.queue.empty(); --pending) {
    QueuedItem item = std::move(s.queue.front());
    s.queue.pop_front();
    const auto owner = std::find_if(s.devices.begin(), s.devices.end(),
                                    [&](const auto& d) { return d->id() == item.event.deviceId; });
    if (owner == s.devices.end()) continue;  // disconnected meanwhile
    InputDevice& device = **owner;

    if (item.kind == QueuedItem::Kind::Removal) {
      if (&device == s.keyboard || &device == s.mouse) continue;
      // Kept alive until every action has let go of its controls.
      std::unique_ptr<InputDevice> removed = std::move(*owner);
      s.devices.erase(owner);
      ForEachAsset([](InputActionAsset& asset) { asset.OnDevicesChanged(); });
      continue;
    }

    if (item.event.state.size() != device.state_.size()) continue;
    const int id = device.id();
    NotificationScope::Guard([&] { s.onEvent.Invoke(item.event, &device); });
    // A raw-event handler cannot disconnect the device (removal is queued), but stay safe against a reset.
    if (GetDevice(id) != &device) continue;
    device.state_ = std::move(item.event.state);
    ForEachAsset([&](InputActionAsset& asset) { asset.OnDeviceState(device); });
  }
  for (InputDevice* device : devices()) device->AfterUpdate();
  scope.Finish();
}

void InputSystem::RegisterAsset(InputActionAsset& asset) {
  SystemState& s = S();
  asset.serial_ = s.nextAssetSerial++;
  s.assets.push_back(&asset);
}

void InputSystem::UnregisterAsset(InputActionAsset& asset) { std::erase(S().assets, &asset); }

}  // namespace eng
