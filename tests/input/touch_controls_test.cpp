// On-screen touch controls feed a virtual gamepad, so bindings to gamepad paths (the player's Jump and Move) act
// from fingers on the screen, through the routing module as from a real pad.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/gamepad.h"
#include "engine/input/input_system.h"
#include "engine/input/touchscreen.h"
#include "engine/ui/on_screen_button.h"
#include "engine/ui/on_screen_stick.h"
#include "engine/ui/ui_test_scene.h"
#include "input/input_routing_support.h"

namespace inputroutingtest {
namespace {

using eng::OnScreenControl;
using eng::Vector2;
using InputNs::InputActionType;
using InputNs::InputValueType;
using Strings = std::vector<std::string>;

// An 800 x 600 screen with a stick whose knob rests with its centre at (150, 150), moving up to 50 pixels, and a
// button over (600, 50)-(700, 150) on the pad's east button (the Jump binding of the pad group).
class TouchControls : public RoutingTest {
 protected:
  void SetUp() override {
    RoutingTest::SetUp();
    LoadManager();
    eng::Canvas* canvas = ui_test::MakeCanvas(800, 600);
    ui_test::MakeEventSystem();
    eng::Image* area = ui_test::MakeImage("stick area", canvas->rectTransform(), {50, 50}, {200, 200});
    eng::Image* knobImage = ui_test::MakeImage("knob", area->rectTransform(), {75, 75}, {50, 50});
    knobImage->gameObject()->SetActive(false);
    knob = knobImage->gameObject()->AddComponent<eng::OnScreenStick>();
    knob->controlPath = "<Gamepad>/leftStick";
    knobImage->gameObject()->SetActive(true);
    eng::Image* buttonImage = ui_test::MakeImage("jump button", canvas->rectTransform(), {600, 50}, {100, 100});
    buttonImage->gameObject()->SetActive(false);
    button = buttonImage->gameObject()->AddComponent<eng::OnScreenButton>();
    button->controlPath = "<Gamepad>/buttonEast";
    buttonImage->gameObject()->SetActive(true);
    touch = &eng::InputSystem::AddDevice<eng::Touchscreen>();
    InputNs::InputEventDesc move = heard.Binding("move", InputActionType::Move, InputValueType::Vector2);
    move.frameUpdate = true;
    AddSource("player input", true, {move, heard.Binding("jump", InputActionType::Jump, InputValueType::Button)});
    RunFrames(2);
    heard.Take();
  }

  // What the bindings heard over two frames: the UI passes its pointer events after the input system has
  // processed its queue, so what a control feeds the pad reaches the actions one frame later.
  Strings Frames() {
    RunFrames(2);
    return heard.Take();
  }
  Vector2 KnobAt() const { return knob->gameObject()->GetComponent<eng::RectTransform>()->anchoredPosition(); }

  eng::OnScreenStick* knob = nullptr;
  eng::OnScreenButton* button = nullptr;
  eng::Touchscreen* touch = nullptr;
};

TEST_F(TouchControls, ButtonHeldByAFingerPressesAndReleasesTheBoundPadButton) {
  ASSERT_NE(OnScreenControl::VirtualGamepad(), nullptr);
  touch->BeginTouch(1, {650, 100});
  EXPECT_EQ(Frames(), (Strings{"move (0.00, 0.00)", "jump pressed", "move (0.00, 0.00)"}));
  EXPECT_EQ(Frames(), (Strings{"move (0.00, 0.00)", "move (0.00, 0.00)"})) << "held: nothing more";
  touch->EndTouch(1);
  EXPECT_EQ(Frames(), (Strings{"move (0.00, 0.00)", "jump released", "move (0.00, 0.00)"}));
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(TouchControls, ButtonOnATriggerPullsItAllTheWayWhileHeld) {
  const eng::Gamepad* pad = OnScreenControl::VirtualGamepad();
  ASSERT_NE(pad, nullptr);
  for (const char* trigger : {"leftTrigger", "rightTrigger"}) {
    SCOPED_TRACE(trigger);
    button->controlPath = std::string("<Gamepad>/") + trigger;
    const eng::InputControl& control = trigger == std::string("leftTrigger") ? pad->leftTrigger() : pad->rightTrigger();
    touch->BeginTouch(1, {650, 100});
    Frames();
    EXPECT_EQ(control.ReadValue().AsFloat(), 1.0f);
    touch->EndTouch(1);
    Frames();
    EXPECT_EQ(control.ReadValue().AsFloat(), 0.0f);
  }
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(TouchControls, StickFollowsTheFingerWithinItsRangeAndSpringsBack) {
  touch->BeginTouch(2, {150, 150});
  Frames();
  touch->MoveTouch(2, {175, 150});
  RunFrames(1);
  EXPECT_EQ(KnobAt(), Vector2(100, 75));
  // Half way, less the pad's radial dead zone.
  EXPECT_EQ(Frames(), (Strings{"move (0.00, 0.00)", "move (0.47, 0.00)", "move (0.47, 0.00)"}));
  touch->MoveTouch(2, {150, 300});
  RunFrames(1);
  EXPECT_EQ(KnobAt(), Vector2(75, 125)) << "held to its range";
  EXPECT_EQ(heard.Take(), Strings{"move (0.47, 0.00)"});
  EXPECT_EQ(Frames(), (Strings{"move (0.00, 1.00)", "move (0.00, 1.00)"}));
  touch->EndTouch(2);
  RunFrames(1);
  EXPECT_EQ(KnobAt(), Vector2(75, 75));
  EXPECT_EQ(Frames(), (Strings{"move (0.00, 1.00)", "move (0.00, 0.00)", "move (0.00, 0.00)"}));
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(TouchControls, DisablingAControlMidPressReleasesItAndTheLastOneTakesThePadAway) {
  touch->BeginTouch(1, {650, 100});
  Frames();
  button->SetEnabled(false);
  EXPECT_EQ(Frames(), (Strings{"jump released", "move (0.00, 0.00)", "move (0.00, 0.00)"}));
  ASSERT_NE(OnScreenControl::VirtualGamepad(), nullptr) << "the stick still uses it";
  knob->SetEnabled(false);
  EXPECT_EQ(OnScreenControl::VirtualGamepad(), nullptr);
  RunFrames(1);
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(TouchControls, APathThatNamesNoPadControlIsLoggedOnceAndFeedsNothing) {
  button->controlPath = "<Keyboard>/k";
  touch->BeginTouch(1, {650, 100});
  Frames();
  touch->EndTouch(1);
  Frames();
  button->controlPath = "<Gamepad>/buttonEats";
  touch->BeginTouch(1, {650, 100});
  EXPECT_EQ(Frames(), (Strings{"move (0.00, 0.00)", "move (0.00, 0.00)"}));
  EXPECT_EQ(Errors(), (Strings{"on-screen control jump button: \"<Keyboard>/k\" is no gamepad control path",
                               "on-screen control jump button: the gamepad has no button \"buttonEats\""}));
}

}  // namespace
}  // namespace inputroutingtest
