// Raw device events: queued state changes, what listeners see, the changed-controls listing, device removal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/input/gamepad.h"
#include "engine/input/input_control.h"
#include "engine/input/input_system.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "input_test_support.h"
#include "support/headless_fixture.h"

namespace {

using eng::GamepadStick;
using eng::InputDevice;
using eng::InputDeviceEvent;
using eng::InputSystem;
using eng::Key;
using eng::Keyboard;
using Strings = std::vector<std::string>;

using Listener = eng::Delegate<const InputDeviceEvent&, InputDevice*>;

// Keeps the order in which the controls were given, so tests can compare the whole list and not
// just its contents.
Strings Paths(const std::vector<const eng::InputControl*>& controls) {
  Strings out;
  for (const eng::InputControl* c : controls) out.push_back(c->path());
  return out;
}

// Fixture whose Listen() turns each raw event into one line of text in seen. A test calls it
// before running the frame that applies the queued events.
class StateEvents : public testsupport::HeadlessTest {
 protected:
  // Records, for each raw event, its type, device and the controls it changes by more than 0.01.
  void Listen() {
    InputSystem::onEvent() += Listener(this, [this](const InputDeviceEvent& e, InputDevice* device) {
      // An event that changes nothing ends at the colon, as in "STAT Keyboard:". ChangedControls
      // has to be called inside the listener: the device still holds its previous state there,
      // which is what the event is compared with.
      std::string line = e.type.ToString() + " " + (device ? device->name() : "none") + ":";
      for (const std::string& path : Paths(InputSystem::ChangedControls(e, 0.01f))) line += " " + path;
      seen.push_back(line);
    });
  }
  // One line per event, in the order the events were processed.
  Strings seen;
};

TEST_F(StateEvents, ChangesWaitInTheQueueUntilTheInputStage) {
  // Press only queues the new state, so the key reads as up and one event is waiting until a frame
  // runs.
  Keyboard::current().Press(Key::W);
  EXPECT_FALSE(Keyboard::current().IsPressed(Key::W));
  EXPECT_EQ(InputSystem::queuedEventCount(), 1u);
  RunFrames(1);
  EXPECT_TRUE(Keyboard::current().IsPressed(Key::W));
  EXPECT_EQ(InputSystem::queuedEventCount(), 0u);
}

TEST_F(StateEvents, UpdateCalledDirectlyAppliesTheQueue) {
  Keyboard::current().Press(Key::Enter);
  // No frame runs here; the call alone has to empty the queue.
  InputSystem::Update();
  EXPECT_TRUE(Keyboard::current().IsPressed(Key::Enter));
  EXPECT_EQ(InputSystem::queuedEventCount(), 0u);
}

// Reads the keyboard in its frame update.
class KeyWatcher : public eng::Behaviour {
 public:
  std::vector<bool> pressed;

 protected:
  // Adds one entry per frame, so the index in pressed is the number of the frame since the watcher
  // was created.
  void Update() override { pressed.push_back(Keyboard::current().IsPressed(Key::Space)); }
};

// The input stage has to come before the frame updates. If it came after them, the press would
// show up one frame late and the list would read false, false, true.
TEST_F(StateEvents, FrameUpdatesSeeTheStateOfTheirOwnFrame) {
  auto* watcher = world().CreateObject("watcher")->AddComponent<KeyWatcher>();
  RunFrames(1);
  Keyboard::current().Press(Key::Space);
  RunFrames(1);
  Keyboard::current().Release(Key::Space);
  RunFrames(1);
  EXPECT_EQ(watcher->pressed, (std::vector<bool>{false, true, false}));
}

TEST_F(StateEvents, ListenersSeeEachStateEventWithWhatItChanges) {
  // All eight events below are applied in one frame. Each is compared with the state left by the
  // event before it, so the second press of W finds W already down, while the release lists it
  // again.
  Listen();
  eng::Gamepad& pad = InputSystem::AddDevice<eng::Gamepad>();
  Keyboard::current().Press(Key::W);
  Keyboard::current().Press(Key::W);  // the same state again: changes nothing
  Keyboard::current().Release(Key::W);
  // Only x moves, so /Mouse/position/y is not listed. The next event moves x by 0.005, less than
  // the 0.01 that Listen() asks for.
  eng::Mouse::current().SetPosition({100.0f, 0.0f});
  eng::Mouse::current().SetPosition({100.005f, 0.0f});  // below the threshold
  // The raw change of 0.1 is above the threshold, yet nothing is listed: the comparison uses the
  // value after the dead zone, which is still 0.
  pad.SetStick(GamepadStick::Left, {0.1f, 0.0f});        // inside the dead zone
  pad.SetStick(GamepadStick::Left, {0.8f, 0.0f});        // stick directions are not listed
  pad.SetRightTrigger(0.5f);
  RunFrames(1);
  EXPECT_EQ(seen, (Strings{"STAT Keyboard: /Keyboard/w", "STAT Keyboard:", "STAT Keyboard: /Keyboard/w",
                           "STAT Mouse: /Mouse/position/x", "STAT Mouse:", "STAT Gamepad:", "STAT Gamepad: /Gamepad/leftStick/x",
                           "STAT Gamepad: /Gamepad/rightTrigger"}));
}

TEST_F(StateEvents, ThresholdIsTheSizeOfTheChange) {
  eng::Gamepad& pad = InputSystem::AddDevice<eng::Gamepad>();
  // Applied before the listener is added, so that the first recorded event starts from 0.3 and not
  // from a released trigger.
  pad.SetRightTrigger(0.3f);
  RunFrames(1);
  std::vector<Strings> listed;
  InputSystem::onEvent() += Listener(this, [&](const InputDeviceEvent& e, InputDevice*) {
    listed.push_back(Paths(InputSystem::ChangedControls(e, 0.1f)));
  });
  // The changes are 0.05, 0.15 and 0.5 against a threshold of 0.1. Each counts from the previous
  // event, and the last one is listed although the value falls, so the direction does not matter.
  pad.SetRightTrigger(0.35f);
  pad.SetRightTrigger(0.5f);
  pad.SetRightTrigger(0.0f);
  RunFrames(1);
  EXPECT_EQ(listed, (std::vector<Strings>{{}, {"/Gamepad/rightTrigger"}, {"/Gamepad/rightTrigger"}}));
}

// For one event the order is raw listeners, then the device's state, then action callbacks. A raw
// listener that reads the device therefore gets the old value, and an action callback gets the new
// one.
TEST_F(StateEvents, ListenersRunBeforeTheDeviceTakesTheStateAndBeforeActions) {
  auto asset = inputtest::GameAsset();
  Strings order;
  InputSystem::onEvent() += Listener(this, [&](const InputDeviceEvent&, InputDevice*) {
    order.push_back(std::string("raw, pressed=") + (Keyboard::current().IsPressed(Key::K) ? "yes" : "no"));
  });
  asset->FindAction("Jump")->performed += eng::Delegate<const eng::InputAction::CallbackContext&>(
      this, [&](const eng::InputAction::CallbackContext&) {
        order.push_back(std::string("performed, pressed=") + (Keyboard::current().IsPressed(Key::K) ? "yes" : "no"));
      });
  // The action has to be enabled before the frame that applies the press, or performed would not
  // be called.
  asset->Enable();
  Keyboard::current().Press(Key::K);
  RunFrames(1);
  EXPECT_EQ(order, (Strings{"raw, pressed=no", "performed, pressed=yes"}));
}

TEST_F(StateEvents, RemovingADeviceCancelsWhatItDrove) {
  auto asset = inputtest::GameAsset();
  inputtest::Recorder recorder;
  recorder.Watch(*asset->FindAction("Move"));
  eng::Gamepad& pad = InputSystem::AddDevice<eng::Gamepad>();
  EXPECT_EQ(eng::Gamepad::current(), &pad);
  asset->Enable();
  // Still waiting in the queue when the device is removed, but it was queued first, so it takes
  // effect: Move starts and performs with (1, 0), and the removal then cancels it with (0, 0).
  pad.SetStick(GamepadStick::Left, {1.0f, 0.0f});
  InputSystem::RemoveDevice(pad);
  pad.SetStick(GamepadStick::Left, {0.0f, 1.0f});  // queued after the removal: dropped
  RunFrames(1);
  EXPECT_EQ(recorder.Take(), (Strings{"started (1.00, 0.00)", "performed (1.00, 0.00)", "canceled (0.00, 0.00)"}));
  EXPECT_EQ(eng::Gamepad::current(), nullptr);
  EXPECT_EQ(asset->FindAction("Move")->controls().size(), 8u);  // the keyboard's composite keys remain
}

TEST_F(StateEvents, ScrollHoldsTheWheelMovementOfOneFrame) {
  auto asset = inputtest::GameAsset();
  inputtest::Recorder recorder;
  recorder.Watch(*asset->FindAction("ScrollWheel"));
  asset->Enable();
  // Scroll events within a frame add up: the value is 1 after the first and 1 + 2 = 3 after the
  // second, and the action performs for each.
  eng::Mouse::current().Scroll({0, 1});
  eng::Mouse::current().Scroll({0, 2});
  RunFrames(1);
  EXPECT_EQ(eng::Mouse::current().scroll().ReadValue().AsVector2(), eng::Vector2(0, 3));
  // With no new scroll event the value returns to 0, which the action reports as a performed (0,
  // 0). The third frame changes nothing and adds no entry.
  RunFrames(1);
  EXPECT_EQ(eng::Mouse::current().scroll().ReadValue().AsVector2(), eng::Vector2(0, 0));
  RunFrames(1);
  EXPECT_EQ(recorder.Take(), (Strings{"performed (0.00, 1.00)", "performed (0.00, 3.00)", "performed (0.00, 0.00)"}));
}

// The first device keeps the plain name and the next gets a number starting at 1. Control paths
// begin with that name, so they stay distinct, and the gamepad added last becomes the current one.
TEST_F(StateEvents, SecondGamepadGetsANumberedName) {
  eng::Gamepad& first = InputSystem::AddDevice<eng::Gamepad>();
  eng::Gamepad& second = InputSystem::AddDevice<eng::Gamepad>();
  EXPECT_EQ(first.name(), "Gamepad");
  EXPECT_EQ(second.name(), "Gamepad1");
  EXPECT_EQ(second.button(eng::GamepadButton::South).path(), "/Gamepad1/buttonSouth");
  EXPECT_EQ(eng::Gamepad::current(), &second);
}

}  // namespace
