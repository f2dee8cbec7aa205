// The wrapper over the embedded action asset.
#include "input/input_actions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/keyboard.h"
#include "input/input_action_type.h"
#include "support/headless_fixture.h"

namespace {

using InputNs::InputActions;
using Strings = std::vector<std::string>;

// An action's id serves as index into the wrapper's list and into the name table, and as the value
// of the enum. Inserting or moving an action in one of them alone would route input to the wrong
// action, so all are compared id by id.
TEST(InputActionsWrapper, EnumeratesItsSeventeenActionsInTheOrderOfTheIds) {
  eng::Engine engine;  // the asset registers with the engine's input system
  InputActions wrapper;
  const std::vector<eng::InputAction*> actions = wrapper.actions();
  // This has to be an ASSERT, because the loop below uses the same index on the name table and on
  // the field list.
  ASSERT_EQ(actions.size(), InputNs::kInputActionTypeCount);
  InputActions::PlayerActions player = wrapper.Player();
  InputActions::UIActions ui = wrapper.UI();
  const std::vector<eng::InputAction*> fields = {
      player.Move(),     player.Look(),          player.Skill1(),
      player.Skill2(),   player.Jump(),          player.Dash(),
      player.Interact(), ui.Navigate(),          ui.Submit(),
      ui.Cancel(),       ui.Point(),             ui.Click(),
      ui.ScrollWheel(),  ui.MiddleClick(),       ui.RightClick(),
      ui.TrackedDevicePosition(),                ui.TrackedDeviceOrientation()};
  for (std::size_t id = 0; id < actions.size(); ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(actions[id]->name(), InputNs::kInputActionTypeNames[id]);
    EXPECT_EQ(InputNs::ParseInputActionType(actions[id]->name()), static_cast<InputNs::InputActionType>(id));
    EXPECT_EQ(fields[id], actions[id]) << "the view's accessor of the same action";
    // Player actions take the lower ids and UI actions follow. With seven player actions, ids 0 to
    // 6 belong to Player and id 7, Navigate, is the first of UI.
    const std::string map = id < static_cast<std::size_t>(InputNs::kPlayerActionCount) ? "Player" : "UI";
    EXPECT_EQ(actions[id]->actionMap().name(), map);
    EXPECT_TRUE(wrapper.Contains(actions[id]));
  }
  EXPECT_EQ(player.Get()->actions().size(), 7u);
  EXPECT_EQ(ui.Get()->actions().size(), 10u);
  EXPECT_FALSE(InputNs::ParseInputActionType("jump")) << "names match exactly";
}

TEST(InputActionsWrapper, SchemesComeByNameAndDisposeDestroysTheAsset) {
  eng::Engine engine;  // the asset registers with the engine's input system
  InputActions wrapper;
  EXPECT_EQ(wrapper.KeyboardMouseScheme().name, "Keyboard&Mouse");
  EXPECT_EQ(wrapper.GamepadScheme().name, "Gamepad");
  EXPECT_EQ(wrapper.TouchScheme().name, "Touch");
  EXPECT_EQ(wrapper.JoystickScheme().name, "Joystick");
  EXPECT_EQ(wrapper.XRScheme().name, "XR");
  // Addresses are compared, not contents: the accessor must hand out the very entry of the scheme
  // list, which for the gamepad is index 1.
  EXPECT_EQ(&wrapper.GamepadScheme(), &wrapper.controlSchemes()[1]);

  // After Dispose the two kinds of lookup differ: a view's accessor gives null, while FindAction
  // on the wrapper throws.
  wrapper.Dispose();
  EXPECT_EQ(wrapper.asset(), nullptr);
  EXPECT_EQ(wrapper.Player().Jump(), nullptr);
  EXPECT_THROW(wrapper.FindAction("Jump"), std::logic_error);
}

// Writes down which receiver heard which notification.
class Receiver : public InputActions::IPlayerActions {
  using CallbackContext = InputActions::CallbackContext;

 public:
  // The log is held by reference and shared by several receivers, so it must outlive them and
  // shows their notifications in one common order.
  Receiver(std::string name, Strings& log) : name_(std::move(name)), log_(log) {}
  void OnMove(const CallbackContext&) override { Note("Move"); }
  void OnLook(const CallbackContext&) override { Note("Look"); }
  void OnSkill1(const CallbackContext&) override { Note("Skill1"); }
  void OnSkill2(const CallbackContext&) override { Note("Skill2"); }
  void OnJump(const CallbackContext& context) override {
    // A context that is neither started nor performed is written as canceled. The phase is kept
    // for Jump alone, as the test below presses and releases just that action's key.
    Note(std::string("Jump ") + (context.started() ? "started" : context.performed() ? "performed" : "canceled"));
  }
  void OnDash(const CallbackContext&) override { Note("Dash"); }
  void OnInteract(const CallbackContext&) override { Note("Interact"); }

 private:
  void Note(const std::string& what) { log_.push_back(name_ + " " + what); }
  std::string name_;
  Strings& log_;
};

class InputActionsCallbacks : public testsupport::HeadlessTest {};

TEST_F(InputActionsCallbacks, SetCallbacksMovesEveryHandlerToTheNewReceiver) {
  InputActions wrapper;
  wrapper.Enable();
  Strings log;
  Receiver first("first", log);
  Receiver second("second", log);
  eng::Keyboard& keyboard = eng::Keyboard::current();

  wrapper.Player().SetCallbacks(&first);
  keyboard.Press(eng::Key::K);
  RunFrames(1);
  // One press of a button gives two notifications in the same frame, first started and then
  // performed.
  EXPECT_EQ(log, (Strings{"first Jump started", "first Jump performed"}));

  log.clear();
  // The receiver changes while K is still held, so the release belongs to a press the first
  // receiver saw. A handler left on the first would add "first Jump canceled" to the log.
  wrapper.Player().SetCallbacks(&second);
  keyboard.Release(eng::Key::K);
  RunFrames(1);
  EXPECT_EQ(log, (Strings{"second Jump canceled"}));

  log.clear();
  // Null takes the handlers off without setting new ones. Two keys of different actions are
  // pressed, so a handler left behind on Move would show as well as one on Jump.
  wrapper.Player().SetCallbacks(nullptr);
  keyboard.Press(eng::Key::K);
  keyboard.Press(eng::Key::W);
  RunFrames(1);
  EXPECT_TRUE(log.empty());
}

}  // namespace
