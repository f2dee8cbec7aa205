// Routing of action notifications to registered bindings: load order, stacked and additive sources, blocking,
// polling, cancel values and device detection.
#include "input/input_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/event/event_manager.h"
#include "core/module/i_module.h"
#include "engine/input/gamepad.h"
#include "engine/input/input_system.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "input/input_event.h"
#include "input_routing_support.h"

namespace inputroutingtest {
namespace {

using eng::Key;
using InputNs::InputActionType;
using InputNs::InputDeviceType;
using InputNs::InputEventDesc;
using InputNs::InputManager;
using InputNs::InputValueType;
using Strings = std::vector<std::string>;

// Drives the input manager frame by frame with simulated devices and compares, in order, what the
// registered bindings heard. A typical test loads the manager, adds sources, runs one frame so
// that the registration takes effect, then presses and releases controls and reads the log, which
// Take also empties. Notifications arrive in a frame's input stage, before the tick that registers
// new sources and reads the polled bindings. That order decides how many frames a test needs
// between two steps.
eng::Keyboard& keyboard() { return eng::Keyboard::current(); }

// The binding is taken by value, so the flag is set on this copy and the caller's binding stays as
// it was.
InputEventDesc Polled(InputEventDesc desc) {
  desc.frameUpdate = true;
  return desc;
}

class InputManagerTest : public RoutingTest {
 protected:
  // One frame with K pressed, one with it released; what the bindings heard over both.
  Strings TapJump() {
    keyboard().Press(Key::K);
    RunFrames(1);
    keyboard().Release(Key::K);
    RunFrames(1);
    return heard.Take();
  }
};

TEST_F(InputManagerTest, LoadHooksSubscribesRegistersAndEnablesInOneStepThenWaitsOneFrame) {
  InputManager* module = InputManager::Instance();
  eng::RoutinePtr loading = static_cast<GameLib::IModule&>(*module).Load();
  ASSERT_TRUE(loading->MoveNext());
  ASSERT_TRUE(loading->Current().IsRoutine());
  // The outer routine hands over the module's own routine without advancing it. The test steps
  // both by hand to see what each step has done.
  const eng::RoutinePtr own = loading->Current().AsRoutine();
  EXPECT_EQ(module->GetInputActions(), nullptr) << "nothing runs before the module's own routine advances";

  ASSERT_TRUE(own->MoveNext()) << "the steps end in one yield";
  ASSERT_NE(module->GetInputActions(), nullptr);
  for (eng::InputAction* action : module->GetInputActions()->actions()) {
    EXPECT_TRUE(action->enabled()) << action->name();
  }
  // Registered for the per-frame pass and subscribed: a source added now is live after one frame.
  AddSource("S", false, {heard.Binding("jump", InputActionType::Jump, InputValueType::Button)});
  RunFrames(1);
  EXPECT_EQ(TapJump(), (Strings{"jump pressed", "jump released"}));
  EXPECT_EQ(module->CurrentDevice(), InputDeviceType::KeyboardMouse) << "raw device events are hooked";

  // The inner routine has to finish first; the outer one then ends too, and readiness is checked
  // after that.
  EXPECT_FALSE(own->MoveNext());
  EXPECT_FALSE(loading->MoveNext());
  EXPECT_TRUE(module->IsReady());
}

TEST_F(InputManagerTest, KeyboardDrivesMoveThroughItsCompositeOnly) {
  LoadManager();
  AddSource("S", false,
            {heard.Binding("event", InputActionType::Move, InputValueType::Vector2),
             Polled(heard.Binding("polled", InputActionType::Move, InputValueType::Vector2)),
             heard.Binding("look", InputActionType::Look, InputValueType::Vector2)});
  RunFrames(1);
  // The tick that registers the polled binding already reads it once, so its zero entry is dropped
  // here.
  heard.Take();

  // W and UpArrow together still give 1, since both drive the same direction and do not add up. W
  // with D is scaled to unit length, 1 / √2 = 0.71 on each axis, and A with D cancel out.
  const std::vector<std::pair<std::vector<Key>, std::string>> cases = {
      {{Key::W}, "(0.00, 1.00)"},
      {{Key::UpArrow}, "(0.00, 1.00)"},
      {{Key::W, Key::UpArrow}, "(0.00, 1.00)"},
      {{Key::W, Key::D}, "(0.71, 0.71)"},
      {{Key::A, Key::D}, "(0.00, 0.00)"},
  };
  for (const auto& [keys, expected] : cases) {
    SCOPED_TRACE(expected);
    for (Key key : keys) keyboard().Press(key);
    RunFrames(1);
    const Strings log = heard.Take();
    std::string lastEvent, lastPolled;
    // Only the last entry of each kind is kept, because keys pressed in one frame arrive as
    // separate events. W then D reports (0.00, 1.00) before (0.71, 0.71).
    for (const std::string& entry : log) {
      EXPECT_NE(entry.rfind("look", 0), 0u) << "Look has no keyboard binding: " << entry;
      if (entry.rfind("event ", 0) == 0) lastEvent = entry;
      if (entry.rfind("polled ", 0) == 0) lastPolled = entry;
    }
    EXPECT_EQ(lastPolled, "polled " + expected);
    // A+D passes through (-1, 0) as the keys arrive one event at a time, then cancels with the zero vector.
    ASSERT_FALSE(lastEvent.empty());
    // Comparing just the tail accepts both the plain entry and the "event canceled (0.00, 0.00)"
    // form that A with D ends in.
    EXPECT_EQ(lastEvent.substr(lastEvent.size() - expected.size()), expected) << lastEvent;
    // The keys are released and the resulting cancels discarded, so the next case starts from
    // rest.
    for (Key key : keys) keyboard().Release(key);
    RunFrames(1);
    heard.Take();
  }
}

TEST_F(InputManagerTest, OnlyTheTopStackedSourceIsRegisteredAndRemovingItRestoresTheOneBelow) {
  LoadManager();
  AddSource("A", true, {heard.Binding("A", InputActionType::Jump, InputValueType::Button)});
  // Pressed in the same frame in which A is added, so A misses the press and later hears the
  // release alone.
  keyboard().Press(Key::K);
  RunFrames(1);
  EXPECT_TRUE(heard.empty()) << "the input stage runs before the tick that registers A";
  keyboard().Release(Key::K);
  RunFrames(1);
  EXPECT_EQ(heard.Take(), (Strings{"A released"}));

  // B goes on top of A, which falls silent without having been removed.
  TestInputSource& b = AddSource("B", true, {heard.Binding("B", InputActionType::Jump, InputValueType::Button)});
  RunFrames(1);
  EXPECT_EQ(TapJump(), (Strings{"B pressed", "B released"}));

  // No new add is needed for A: it is still on the stack and is registered again by the next tick.
  manager().RemoveInputController(&b);
  RunFrames(1);
  EXPECT_EQ(TapJump(), (Strings{"A pressed", "A released"}));
}

TEST_F(InputManagerTest, AnAdditiveSourceRegisteredFirstBlocksUnlessTheLaterBindingIgnoresBlocking) {
  LoadManager();
  for (const bool ignoreBlock : {false, true}) {
    SCOPED_TRACE(ignoreBlock ? "IgnoreBlockCheck" : "blocked");
    // C is added before B, so its binding is registered first and gets each notification first.
    // With blocking in force B hears nothing; with IgnoreBlockCheck set, press and release each
    // reach C and then B.
    TestInputSource& c = AddSource("C", false, {heard.Binding("C", InputActionType::Jump, InputValueType::Button)});
    InputEventDesc covered = heard.Binding("B", InputActionType::Jump, InputValueType::Button);
    covered.IgnoreBlockCheck = ignoreBlock;
    TestInputSource& b = AddSource("B", true, {covered});
    RunFrames(1);
    const Strings expected = ignoreBlock ? Strings{"C pressed", "B pressed", "C released", "B released"}
                                         : Strings{"C pressed", "C released"};
    EXPECT_EQ(TapJump(), expected);
    // Both sources go, so the second round starts from empty lists; the tap below confirms it.
    manager().RemoveInputController(&c);
    manager().RemoveInputController(&b);
    RunFrames(1);
    EXPECT_TRUE(TapJump().empty());
  }
}

TEST_F(InputManagerTest, RemovingACoveredSourceQueuesNothingAndDropsItFromTheStack) {
  LoadManager();
  TestInputSource& a = AddSource("A", true, {heard.Binding("A", InputActionType::Jump, InputValueType::Button)});
  TestInputSource& b = AddSource("B", true, {heard.Binding("B", InputActionType::Jump, InputValueType::Button)});
  RunFrames(1);
  // B covers A at this point, so A has no registered bindings to take away and B must go on
  // hearing as before.
  manager().RemoveInputController(&a);
  RunFrames(1);
  EXPECT_EQ(TapJump(), (Strings{"B pressed", "B released"}));
  manager().RemoveInputController(&b);
  RunFrames(1);
  EXPECT_TRUE(TapJump().empty()) << "A left the stack, so removing B uncovers nothing";
}

TEST_F(InputManagerTest, AddAndRemoveWithinOneFrameLeaveTheListsAsTheyWere) {
  LoadManager();
  // MakeSource builds the source without adding it, which lets the test add and remove it within
  // one frame and add it again later.
  TestInputSource& c = MakeSource("C", false, {heard.Binding("C", InputActionType::Jump, InputValueType::Button)});
  manager().AddInputController(&c);
  manager().RemoveInputController(&c);
  RunFrames(1);
  EXPECT_TRUE(TapJump().empty());

  // The source without a list is stacked and added ahead of C, to show that it does not stop C
  // from being registered in the same tick.
  TestInputSource& none = MakeSource("none", true, {});
  none.hasList = false;
  manager().AddInputController(&none);
  manager().AddInputController(&c);
  RunFrames(1);
  EXPECT_EQ(TapJump(), (Strings{"C pressed", "C released"})) << "a source without a list registers nothing";
}

TEST_F(InputManagerTest, PolledBindingsGetTheCurrentValueEveryTickAndButtonsNothing) {
  LoadManager();
  AddSource("S", false,
            {Polled(heard.Binding("move", InputActionType::Move, InputValueType::Vector2)),
             Polled(heard.Binding("jump", InputActionType::Jump, InputValueType::Button)),
             Polled(heard.Binding("skill2", InputActionType::Skill2, InputValueType::Vector1))});
  RunFrames(3);
  const Strings idleTick = {"move (0.00, 0.00)", "skill2 0.00"};
  Strings idle;
  // Three frames with two entries each make six. The polled jump binding adds none.
  for (int i = 0; i < 3; ++i) idle.insert(idle.end(), idleTick.begin(), idleTick.end());
  EXPECT_EQ(heard.Take(), idle) << "zero values too, from the tick that registers them";

  eng::Gamepad& pad = eng::InputSystem::AddDevice<eng::Gamepad>();
  // Trigger and keys are held together: the trigger gives Skill2 0.30, D gives Move (1, 0), and K,
  // although held, adds nothing because jump is a polled button. Two frames repeat the same pair.
  pad.SetLeftTrigger(0.3f);
  keyboard().Press(Key::K);
  keyboard().Press(Key::D);
  RunFrames(2);
  EXPECT_EQ(heard.Take(), (Strings{"move (1.00, 0.00)", "skill2 0.30", "move (1.00, 0.00)", "skill2 0.30"}))
      << "a float read of a button action is its analog value; polled bindings get no notifications";
  EXPECT_TRUE(Errors().empty());
}

TEST_F(InputManagerTest, CancelGivesTheFirstBindingZero) {
  LoadManager();
  AddSource("S", false,
            {heard.Binding("move", InputActionType::Move, InputValueType::Vector2),
             heard.Binding("skill2", InputActionType::Skill2, InputValueType::Vector1),
             heard.Binding("jump", InputActionType::Jump, InputValueType::Button)});
  RunFrames(1);
  // The pad is added after the bindings are registered and still drives them.
  eng::Gamepad& pad = eng::InputSystem::AddDevice<eng::Gamepad>();

  keyboard().Press(Key::W);
  RunFrames(1);
  keyboard().Release(Key::W);
  RunFrames(1);
  EXPECT_EQ(heard.Take(), (Strings{"move (0.00, 1.00)", "move canceled (0.00, 0.00)"}));

  pad.SetLeftTrigger(0.8f);
  RunFrames(1);
  pad.SetLeftTrigger(0.0f);
  RunFrames(1);
  // The cancel carries 0.00 and not the last value, 0.80, so a listener that stores what it is
  // given returns to rest.
  EXPECT_EQ(heard.Take(), (Strings{"skill2 0.80", "skill2 canceled 0.00"}));

  EXPECT_EQ(TapJump(), (Strings{"jump pressed", "jump released"}));
}

TEST_F(InputManagerTest, TheFirstActiveStateEventOfAnyDeviceDetectsKeyboardAndMouseOnce) {
  LoadManager();
  std::vector<InputDeviceType> changes;
  // Filtered to events sent by the manager, since other senders may raise the same event.
  EventManageNs::EventManager::AddListener<InputNs::InputEvent, InputDeviceType>(
      this, InputNs::InputEvent::OnDeviceChange, [&changes](InputDeviceType type) { changes.push_back(type); }, 0,
      &manager());
  EXPECT_EQ(manager().CurrentDevice(), InputDeviceType{});

  eng::Gamepad& pad = eng::InputSystem::AddDevice<eng::Gamepad>();
  // Two kinds of near silence: the trigger does change, by 0.005, but too little to count, while
  // the stick's value does not change at all.
  pad.SetLeftTrigger(0.005f);
  pad.SetStick(eng::GamepadStick::Left, {0.05f, 0.0f});  // inside the dead zone: no change
  RunFrames(1);
  EXPECT_TRUE(changes.empty()) << "changes below the threshold are no activity";
  EXPECT_EQ(manager().CurrentDevice(), InputDeviceType{});

  pad.Press(eng::GamepadButton::South);
  RunFrames(1);
  EXPECT_EQ(changes, (std::vector<InputDeviceType>{InputDeviceType::KeyboardMouse})) << "a gamepad counts as well";
  EXPECT_EQ(manager().GetDevice(), InputDeviceType::KeyboardMouse);
  // Follows from the type detected above, although the press came from a pad.
  EXPECT_FALSE(manager().IsGamePad());

  // Keyboard, mouse and pad all produce events here, and none may raise a second change.
  keyboard().Press(Key::W);
  eng::Mouse::current().SetPosition({10.0f, 20.0f});
  pad.Release(eng::GamepadButton::South);
  RunFrames(2);
  EXPECT_EQ(changes.size(), 1u) << "later events raise nothing";
}

TEST_F(InputManagerTest, UnloadLetsGoOfDevicesActionsAndTheFramePass) {
  LoadManager();
  AddSource("S", false, {Polled(heard.Binding("move", InputActionType::Move, InputValueType::Vector2))});
  RunFrames(1);
  EXPECT_EQ(heard.Take(), (Strings{"move (0.00, 0.00)"}));

  static_cast<GameLib::IModule&>(manager()).Unload();
  EXPECT_FALSE(manager().IsReady());
  // The actions object outlives its asset, so a non-null result does not mean the module is
  // loaded. The assertion also guards the dereference below.
  ASSERT_NE(manager().GetInputActions(), nullptr);
  EXPECT_EQ(manager().GetInputActions()->asset(), nullptr) << "the action asset is destroyed";
  // One key press probes both hooks: it would give the polled binding a value and would set the
  // device type, which is still empty because nothing was pressed before the unload.
  keyboard().Press(Key::W);
  RunFrames(2);
  EXPECT_TRUE(heard.empty()) << "no more ticks";
  EXPECT_EQ(manager().CurrentDevice(), InputDeviceType{}) << "raw device events are unhooked";
}

}  // namespace
}  // namespace inputroutingtest
