#pragma once
// The routing module: hands the action set's notifications to the bindings that binding sources register, polls
// the bindings that ask for it every tick, and keeps the current device type.
//
// Per action id it keeps an ordered list of event bindings and one of polled bindings. A performed or canceled
// notification goes to the first event binding of its action, and to later ones only when they ignore blocking.
// Stacked sources cover each other (only the top one is registered); additive ones are always registered. Every
// registration change is queued and takes effect at the start of the next tick, so a change asked for during a
// notification or a poll never alters the walk in progress.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/module/module.h"
#include "core/update/i_updateable.h"
#include "engine/core/math/vector2.h"
#include "engine/core/routine.h"
#include "engine/input/input_action.h"
#include "engine/input/input_device_event.h"
#include "input/i_input_controller.h"
#include "input/input_action_type.h"
#include "input/input_actions.h"
#include "input/input_controller_ref.h"
#include "input/input_device_type.h"
#include "input/input_event_desc.h"

namespace eng {
class InputDevice;
}  // namespace eng

namespace InputNs {

class InputManager : public GameLib::Module<InputManager>, public GameLib::IUpdateable {
 public:
  // The magnitude a state event must change a control by to count as activity of its device.
  static constexpr float kDeviceActivityThreshold = 0.01f;

  InputManager() = default;
  ~InputManager() override;
  InputManager(const InputManager&) = delete;
  InputManager& operator=(const InputManager&) = delete;

  // Sources may come and go before the module has loaded; their changes wait for the first tick. A source that is
  // an engine object is held weakly: one destroyed while covered is skipped when the stack uncovers it. A source
  // that is not an engine object must be removed before it goes.
  void AddInputController(IInputController* controller);
  void RemoveInputController(IInputController* controller);

  // 0 until the first detection. Every device is detected as keyboard and mouse.
  InputDeviceType CurrentDevice() const { return currentDevice_; }
  InputDeviceType GetDevice() const { return currentDevice_; }
  bool IsGamePad() const { return HasAnyFlag(currentDevice_, InputDeviceType::Gamepad); }
  // Null before the module has loaded.
  InputActions* GetInputActions() const { return actions_.get(); }

  // The tick: applies the queued changes, then polls. deltaTime is not used.
  void Update(float deltaTime) override;
  // Unhooks the raw device events, disposes the wrapper and leaves the per-frame pass.
  void Unload() override;
  void OnGameStart() override;

 protected:
  eng::RoutinePtr Load() override;

 private:
  using CallbackContext = eng::InputAction::CallbackContext;

  struct InputDescCacheInfo {
    InputDescCacheInfo(std::int32_t index, InputEventDesc desc, bool remove)
        : index(index), desc(std::move(desc)), remove(remove) {}
    std::int32_t index;
    InputEventDesc desc;
    bool remove;
  };

  struct RegisteredInput {
    InputEventDesc desc;
    // A read its action cannot give is reported once per registration.
    bool readFaultReported = false;
  };
  using BindingLists = std::array<std::vector<RegisteredInput>, kInputActionTypeCount>;

  struct Source {
    InputControllerRef controller;
    // What was last queued for registration: a destroyed source cannot be asked for its list any more.
    std::vector<InputEventDesc> registered;
  };

  eng::Routine LoadSteps();

  void Register(Source& source);
  void Unregister(Source& source);
  void Queue(const std::vector<InputEventDesc>& descs, bool remove);
  static std::vector<Source>::iterator FindFirst(std::vector<Source>& sources, const InputControllerRef& ref);

  void ApplyQueuedChanges();
  void Poll();
  void OnPerformed(const CallbackContext& context);
  void OnCanceled(const CallbackContext& context);
  std::vector<RegisteredInput>& EventListOf(const eng::InputAction& action);
  void OnRawEvent(const eng::InputDeviceEvent& event, eng::InputDevice* device);

  // The action the id names: ids up to 6 are the "Player" map's, the rest the "UI" map's.
  eng::InputAction& ActionOf(std::int32_t id) const;
  // The value as the binding wants it; a shape the action cannot give reads as zero and is reported once.
  float ReadFloat(const eng::InputValue& value, RegisteredInput& entry);
  eng::Vector2 ReadVector2(const eng::InputValue& value, RegisteredInput& entry);
  static void ReportMapMismatch(const InputEventDesc& desc);

  std::unique_ptr<InputActions> actions_;
  InputDeviceType currentDevice_{};
  std::vector<Source> stackControllers_;  // top = last
  std::vector<Source> additiveControllers_;
  BindingLists registInputs_;
  BindingLists registFrameInputs_;
  std::vector<InputDescCacheInfo> inputDescCacheInfos_;
  bool hooked_ = false;
};

}  // namespace InputNs
