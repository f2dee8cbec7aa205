/*
 * Turns action notifications and per-tick reads into callback runs for the registered bindings.
 * Adding or removing a source only appends to inputDescCacheInfos_; Update drains that queue into
 * registInputs_ and registFrameInputs_, then polls the second. OnPerformed and OnCanceled walk the
 * list in registInputs_ that matches the action's name. LoadSteps creates the action set and
 * attaches these handlers, so nothing is routed before it runs. Raw device events take a separate
 * path through currentDevice_.
 */
#include "input/input_manager.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/event/event_manager.h"
#include "core/update/update_manager.h"
#include "engine/core/delegate.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "input/input_event.h"

namespace InputNs {

namespace {

using ContextHandler = eng::Delegate<const eng::InputAction::CallbackContext&>;
using RawEventHandler = eng::Delegate<const eng::InputDeviceEvent&, eng::InputDevice*>;

// Every device, whatever its kind, is detected as keyboard and mouse; an event whose device is gone is no device.
InputDeviceType Classify(const eng::InputDevice* device) {
  return device != nullptr ? InputDeviceType::KeyboardMouse : InputDeviceType{};
}

const char* ShapeName(int dimension) {
  switch (dimension) {
    case 1:
      return "a float";
    case 2:
      return "a 2D vector";
    case 3:
      return "a 3D vector";
    case 4:
      return "a rotation";
    default:
      return "no fixed shape";
  }
}

template <class... A>
void Run(const InputEventDesc::Callbacks<A...>& callbacks, A... args) {
  if (callbacks) callbacks->Invoke(args...);
}

}  // namespace

InputManager::~InputManager() {
  // Only the hook needs undoing here, and only while an engine runs: the input system is the engine's, and the
  // subscription went with it. The per-frame pass belongs to the engine's UpdateManager, which goes with its engine.
  if (hooked_ && eng::Engine::HasCurrent()) {
    // Removal relies on a newly bound delegate comparing equal to the one LoadSteps added for the
    // same object and method.
    eng::InputSystem::onEvent() -= RawEventHandler::Bind(this, &InputManager::OnRawEvent);
  }
}

eng::RoutinePtr InputManager::Load() { return eng::MakeShared(LoadSteps()); }

eng::Routine InputManager::LoadSteps() {
  eng::InputSystem::onEvent() += RawEventHandler::Bind(this, &InputManager::OnRawEvent);
  hooked_ = true;
  actions_ = std::make_unique<InputActions>();
  // Handlers go on before Enable, so a notification raised while enabling is routed too.
  for (eng::InputAction* action : actions_->actions()) {
    action->performed += ContextHandler::Bind(this, &InputManager::OnPerformed);
    action->canceled += ContextHandler::Bind(this, &InputManager::OnCanceled);
  }
  // Only the applied lists start empty. The queue is kept, so sources added before loading reach
  // them on the first Update.
  registInputs_ = BindingLists{};
  registFrameInputs_ = BindingLists{};
  // Null only outside play mode, which the dispatcher has already reported.
  if (auto* updates = GameLib::UpdateManager::Instance()) updates->AddUpdate(static_cast<GameLib::IUpdateable*>(this));
  // Actions with the initial state check may perform right here; the lists above already exist.
  actions_->Enable();
  co_yield nullptr;
}

void InputManager::Unload() {
  if (hooked_) eng::InputSystem::onEvent() -= RawEventHandler::Bind(this, &InputManager::OnRawEvent);
  // Cleared so that the destructor does not remove the hook a second time.
  hooked_ = false;
  if (actions_) actions_->Dispose();
  if (auto* updates = GameLib::UpdateManager::Instance()) updates->RemoveUpdate(this);
  Module::Unload();
}

void InputManager::OnGameStart() { Module::OnGameStart(); }

// ---------------------------------------------------------------- sources

void InputManager::AddInputController(IInputController* controller) {
  if (controller == nullptr) {
    eng::Log::Error("InputManager: AddInputController needs a source");
    return;
  }
  Source source{InputControllerRef(controller), {}};
  if (controller->IsStack()) {
    // The old top's removals must be queued before the new source's additions. If both hold an
    // equal binding X, remove then add leaves X registered; add then remove would skip the add as
    // a duplicate and then erase X.
    if (!stackControllers_.empty()) Unregister(stackControllers_.back());
    Register(source);
    stackControllers_.push_back(std::move(source));
  } else {
    Register(source);
    additiveControllers_.push_back(std::move(source));
  }
}

void InputManager::RemoveInputController(IInputController* controller) {
  if (controller == nullptr) {
    eng::Log::Error("InputManager: RemoveInputController needs a source");
    return;
  }
  Source source{InputControllerRef(controller), {}};
  if (!controller->IsStack()) {
    Unregister(source);
    const auto it = FindFirst(additiveControllers_, source.controller);
    if (it != additiveControllers_.end()) additiveControllers_.erase(it);
    return;
  }
  const auto it = FindFirst(stackControllers_, source.controller);
  const bool isTop = it != stackControllers_.end() && std::next(it) == stackControllers_.end();
  // With the stack [A, B], removing B goes on to unregister it and bring A back, while removing A
  // only erases its entry, since B holds the registration. With an empty stack the code also goes
  // on: it queues the removals and pops nothing.
  if (!isTop && !(it == stackControllers_.end() && stackControllers_.empty())) {
    // Covered (or absent): its bindings went when it was covered.
    if (it != stackControllers_.end()) stackControllers_.erase(it);
    return;
  }
  Unregister(source);
  if (isTop) stackControllers_.pop_back();
  // Sources destroyed while covered were unregistered then; the topmost live one takes over.
  while (!stackControllers_.empty() && stackControllers_.back().controller.IsDestroyed()) {
    stackControllers_.pop_back();
  }
  // These additions follow the removals queued above, so a binding equal in both sources stays
  // registered.
  if (!stackControllers_.empty()) Register(stackControllers_.back());
}

std::vector<InputManager::Source>::iterator InputManager::FindFirst(std::vector<Source>& sources,
                                                                     const InputControllerRef& ref) {
  return std::find_if(sources.begin(), sources.end(),
                      [&ref](const Source& source) { return source.controller.Refers(ref); });
}

void InputManager::Register(Source& source) {
  IInputController* controller = source.controller.get();
  const std::vector<InputEventDesc>* descs = controller != nullptr ? controller->GetInputEvents() : nullptr;
  source.registered = descs != nullptr ? *descs : std::vector<InputEventDesc>{};
  if (descs != nullptr) Queue(*descs, false);
}

void InputManager::Unregister(Source& source) {
  IInputController* controller = source.controller.get();
  if (controller == nullptr) {
    Queue(source.registered, true);
    return;
  }
  // A live source is asked again instead of using the copy, so its bindings must still equal those
  // it registered, or the removals find no match.
  if (const std::vector<InputEventDesc>* descs = controller->GetInputEvents()) Queue(*descs, true);
}

void InputManager::Queue(const std::vector<InputEventDesc>& descs, bool remove) {
  for (const InputEventDesc& desc : descs) {
    // Each entry owns a copy of the binding, so the source may change its vector before the next
    // tick.
    inputDescCacheInfos_.emplace_back(static_cast<std::int32_t>(desc.Action), desc, remove);
  }
}

// ---------------------------------------------------------------- tick

void InputManager::Update(float deltaTime) {
  (void)deltaTime;
  ApplyQueuedChanges();
  Poll();
}

void InputManager::ApplyQueuedChanges() {
  const std::vector<InputDescCacheInfo> changes = std::exchange(inputDescCacheInfos_, {});
  for (const InputDescCacheInfo& change : changes) {
    // Must come before the cast: an id of -1 would become a huge index into the arrays.
    if (!IsInputActionType(change.index)) {
      eng::Log::Error(fmt::format("InputManager: a binding names no action ({}); it is ignored", change.index));
      continue;
    }
    const auto index = static_cast<std::size_t>(change.index);
    // frameUpdate picks the list but is no part of equality, so it must be the same on removal as
    // on addition; otherwise the search runs in the wrong list.
    std::vector<RegisteredInput>& list = change.desc.frameUpdate ? registFrameInputs_[index] : registInputs_[index];
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&change](const RegisteredInput& entry) { return entry.desc == change.desc; });
    if (change.remove) {
      // Erasing keeps the order of the rest, so when the first binding goes, the second becomes
      // the one that blocks.
      if (it != list.end()) list.erase(it);
    } else if (it == list.end()) {
      // New bindings go last and an equal one already listed keeps its place, so the earliest
      // registered stays first.
      list.push_back(RegisteredInput{change.desc});
      if (change.desc.frameUpdate) ReportMapMismatch(change.desc);
    }
  }
}

void InputManager::Poll() {
  if (!actions_ || actions_->asset() == nullptr) return;
  for (std::int32_t id = 0; id < static_cast<std::int32_t>(kInputActionTypeCount); ++id) {
    std::vector<RegisteredInput>& list = registFrameInputs_[static_cast<std::size_t>(id)];
    // By index, with a copy of the binding: the lists only change in the apply step, but a callback is free to
    // run anything.
    for (std::size_t i = 0; i < list.size(); ++i) {
      const InputEventDesc desc = list[i].desc;
      // Polled bindings do not block each other, and their callbacks run even when the value is
      // zero. A Button binding matches neither branch and runs nothing.
      if (desc.ValueType == InputValueType::Vector2) {
        Run(desc.onVector2Triggered, ReadVector2(ActionOf(id).value(), list[i]));
      } else if (desc.ValueType == InputValueType::Vector1) {
        Run(desc.onVector1Triggered, ReadFloat(ActionOf(id).value(), list[i]));
      }
    }
  }
}

void InputManager::ReportMapMismatch(const InputEventDesc& desc) {
  const auto id = static_cast<std::int32_t>(desc.Action);
  const bool uiAction = id >= kPlayerActionCount;
  // Only a report: the binding stays registered and is read by its id. Action 7 with ui off is
  // logged, with ui on it is not.
  if (desc.ui == uiAction) return;
  eng::Log::Error(fmt::format("InputManager: polled binding of {} is marked {}, but {} is in the \"{}\" map; it reads "
                              "that action",
                              InputActionTypeName(desc.Action), desc.ui ? "ui" : "not ui",
                              InputActionTypeName(desc.Action), uiAction ? "UI" : "Player"));
}

eng::InputAction& InputManager::ActionOf(std::int32_t id) const {
  if (id < kPlayerActionCount) return *actions_->Player().Get()->actions().at(static_cast<std::size_t>(id));
  // UI ids are shifted to start at 0: id 7 reads the UI map's action 0, id 16 its action 9. Each
  // map must therefore list its actions in id order.
  return *actions_->UI().Get()->actions().at(static_cast<std::size_t>(id - kPlayerActionCount));
}

float InputManager::ReadFloat(const eng::InputValue& value, RegisteredInput& entry) {
  // A shapeless value (an action that never had a control) reads as zero in any shape.
  if (value.dimension == 0 || value.dimension == 1) return value.AsFloat();
  // The flag sits on the list entry, so a polled binding with the wrong shape logs once instead of
  // every tick, until it is registered anew.
  if (!entry.readFaultReported) {
    entry.readFaultReported = true;
    eng::Log::Error(fmt::format("InputManager: a Vector1 binding of {} reads a float, but the action gives {}; it "
                                "gets 0",
                                InputActionTypeName(entry.desc.Action), ShapeName(value.dimension)));
  }
  return 0.0f;
}

eng::Vector2 InputManager::ReadVector2(const eng::InputValue& value, RegisteredInput& entry) {
  if (value.dimension == 0 || value.dimension == 2) return value.AsVector2();
  if (!entry.readFaultReported) {
    entry.readFaultReported = true;
    eng::Log::Error(fmt::format("InputManager: a Vector2 binding of {} reads a 2D vector, but the action gives {}; "
                                "it gets the zero vector",
                                InputActionTypeName(entry.desc.Action), ShapeName(value.dimension)));
  }
  return eng::Vector2();
}

// ---------------------------------------------------------------- notifications

std::vector<InputManager::RegisteredInput>& InputManager::EventListOf(const eng::InputAction& action) {
  // The name alone decides, not the map, so each action in the set needs a name that parses to an
  // id, or its notifications throw.
  const std::optional<InputActionType> id = ParseInputActionType(action.name());
  if (!id) throw std::invalid_argument(action.name());
  return registInputs_[static_cast<std::size_t>(*id)];
}

namespace {

// Calls `handle` for each entry an action's event reaches: the first binding blocks the later ones unless they ignore
// blocking. The list is read afresh at every step, since a handler may change it.
template <class List, class Handle>
void ForEachReached(List& list, Handle&& handle) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    // With entries A, B and C where only C ignores blocking, A and C are handled and B is skipped.
    // A blocks even when its own callback list is absent.
    if (i > 0 && !list[i].desc.IgnoreBlockCheck) continue;
    handle(list[i]);
  }
}

}  // namespace

void InputManager::OnPerformed(const CallbackContext& context) {
  ForEachReached(EventListOf(*context.action), [&](RegisteredInput& entry) {
    // The copy shares ownership of the callback lists, so they survive even if the entry goes
    // during the call. The entry itself is used only to build the argument, before the callback
    // starts.
    const InputEventDesc desc = entry.desc;
    switch (desc.ValueType) {
      case InputValueType::Vector2:
        Run(desc.onVector2Triggered, ReadVector2(context.value, entry));
        break;
      case InputValueType::Vector1:
        Run(desc.onVector1Triggered, ReadFloat(context.value, entry));
        break;
      case InputValueType::Button:
        Run(desc.onButtonTriggered);
        break;
    }
  });
}

void InputManager::OnCanceled(const CallbackContext& context) {
  ForEachReached(EventListOf(*context.action), [&](RegisteredInput& entry) {
    const InputEventDesc desc = entry.desc;
    switch (desc.ValueType) {
      case InputValueType::Vector2:
        Run(desc.onVector2Canceled, eng::Vector2());
        break;
      case InputValueType::Vector1:
        Run(desc.onVector1Canceled, 0.0f);
        break;
      case InputValueType::Button:
        Run(desc.onButtonCanceled);
        break;
    }
  });
}

// ---------------------------------------------------------------- devices

void InputManager::OnRawEvent(const eng::InputDeviceEvent& event, eng::InputDevice* device) {
  if (event.type != eng::kStateEventType) return;
  // Keeps small drift, such as a change of 0.005, from counting as use of a device.
  if (eng::InputSystem::ChangedControls(event, kDeviceActivityThreshold).empty()) return;
  const InputDeviceType detected = Classify(device);
  if (detected == currentDevice_) return;
  // Stored before the event is raised, so a handler that calls CurrentDevice() gets the new type.
  currentDevice_ = detected;
  EventManageNs::EventManager::TriggerEvent(this, InputEvent::OnDeviceChange, detected);
}

}  // namespace InputNs
