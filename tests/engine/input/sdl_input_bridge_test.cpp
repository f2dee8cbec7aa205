// The SDL bridge turns SDL events into the same queued device changes tests make directly.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/gamepad.h"
#include "engine/input/input_system.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/sdl_input_bridge.h"
#include "engine/input/touchscreen.h"
#include "support/headless_fixture.h"

namespace {

using eng::InputSystem;
using eng::SdlInputBridge;
using eng::Vector2;

// Value initialisation zeroes the whole event, so the fields not set here, such as the key symbol,
// carry nothing the bridge could rely on. A repeat other than 0 marks a key that is being held
// down.
SDL_Event Key(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = scancode;
  e.key.repeat = repeat;
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, with y growing downwards.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class SdlBridge : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The size is fixed because the expected mouse and finger positions below are computed from
    // 800 by 600.
    eng::Screen::SetSize(800, 600);
  }
};

// The events carry a scancode only, so a bridge that looked at the key symbol would fail here.
TEST_F(SdlBridge, KeysGoByScancodeAndRepeatsAreDropped) {
  EXPECT_TRUE(SdlInputBridge::Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_W)));
  SdlInputBridge::Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_W, 1));
  SdlInputBridge::Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER));
  SdlInputBridge::Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_APPLICATION));  // a key the layout lacks
  // Of the four events, W and keypad Enter are queued; the repeat and the key without a
  // counterpart add nothing.
  EXPECT_EQ(InputSystem::queuedEventCount(), 2u);
  // Handle only queues the changes; a frame has to run before the keyboard shows them.
  RunFrames(1);
  EXPECT_TRUE(eng::Keyboard::current().IsPressed(eng::Key::W));
  EXPECT_TRUE(eng::Keyboard::current().IsPressed(eng::Key::NumpadEnter));
  SdlInputBridge::Handle(Key(SDL_KEYUP, SDL_SCANCODE_W));
  RunFrames(1);
  EXPECT_FALSE(eng::Keyboard::current().IsPressed(eng::Key::W));
}

// Sends a motion, a button and a wheel event in one frame and reads all three results after it.
TEST_F(SdlBridge, MouseCountsRowsFromTheBottom) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 10;
  motion.motion.y = 0;
  SdlInputBridge::Handle(motion);
  SDL_Event button{};
  button.type = SDL_MOUSEBUTTONDOWN;
  button.button.button = SDL_BUTTON_RIGHT;
  SdlInputBridge::Handle(button);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1.0f;
  // Flipped means that SDL reports the wheel values reversed, so the bridge has to turn 1 into -1.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  SdlInputBridge::Handle(wheel);
  RunFrames(1);
  const eng::Mouse& mouse = eng::Mouse::current();
  // Row 0 is the top row in SDL. Counted from the bottom it is 600 - 1 - 0 = 599.
  EXPECT_EQ(mouse.position().ReadValue().AsVector2(), Vector2(10, 599));
  EXPECT_EQ(mouse.button(eng::MouseButton::Right).ReadValue().x, 1.0f);
  EXPECT_EQ(mouse.scroll().ReadValue().AsVector2(), Vector2(0, -1));
}

// Fingers 11 and 12 take slots 0 and 1. Lifting 11 frees slot 0, and finger 13 takes it within the
// same frame, so slot 2 stays unused.
TEST_F(SdlBridge, FingersTakeTouchSlotsWithYFlipped) {
  SdlInputBridge::Handle(Finger(SDL_FINGERDOWN, 11, 0.25f, 0.25f));
  SdlInputBridge::Handle(Finger(SDL_FINGERDOWN, 12, 0.5f, 1.0f));
  SdlInputBridge::Handle(Finger(SDL_FINGERUP, 11, 0.5f, 0.5f));
  SdlInputBridge::Handle(Finger(SDL_FINGERDOWN, 13, 1.0f, 0.0f));  // takes the freed first slot
  RunFrames(1);
  const eng::Touchscreen* screen = eng::Touchscreen::current();
  ASSERT_NE(screen, nullptr);
  auto press = [&](int slot) { return screen->touch(slot).children()[0]->ReadValue().x; };
  EXPECT_EQ(press(0), 1.0f);
  // This is finger 13 at (1, 0): x is 1 * 800 and y is (1 - 0) * 600. Unlike the mouse row, no 1
  // is subtracted.
  EXPECT_EQ(screen->touch(0).ReadValue().AsVector2(), Vector2(800, 600));
  EXPECT_EQ(press(1), 1.0f);
  // Finger 12 at (0.5, 1) is at the bottom edge: 0.5 * 800 = 400 and (1 - 1) * 600 = 0.
  EXPECT_EQ(screen->touch(1).ReadValue().AsVector2(), Vector2(400, 0));
  EXPECT_EQ(press(2), 0.0f);
  EXPECT_EQ(InputSystem::devices().size(), 3u);  // one touchscreen for one SDL touch device
}

// SDL can make mouse events out of touches and touches out of the mouse, and marks them with these
// two ids. Passing them on would report one press on two devices.
TEST_F(SdlBridge, SynthesisedEventsAreDropped) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.which = SDL_TOUCH_MOUSEID;
  motion.motion.x = 50;
  SdlInputBridge::Handle(motion);
  SdlInputBridge::Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
  EXPECT_EQ(InputSystem::queuedEventCount(), 0u);
  // A dropped finger must not create a touchscreen either.
  EXPECT_EQ(eng::Touchscreen::current(), nullptr);
}

TEST_F(SdlBridge, PadEventsOfUnknownControllersAreIgnored) {
  SDL_Event button{};
  button.type = SDL_CONTROLLERBUTTONDOWN;
  button.cbutton.which = 42;
  button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  // True although nothing is queued: the result tells that this kind of event belongs to the
  // bridge, not that it had an effect. The window event at the end gives false.
  EXPECT_TRUE(SdlInputBridge::Handle(button));
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 42;
  SdlInputBridge::Handle(removed);
  EXPECT_EQ(InputSystem::queuedEventCount(), 0u);
  SDL_Event window{};
  window.type = SDL_WINDOWEVENT;
  EXPECT_FALSE(SdlInputBridge::Handle(window));
}

// A virtual game controller stands in for a real one: SDL reports it like any pad.
TEST_F(SdlBridge, GameControllersHavePositionalButtonsAndSticksWithYUp) {
  SdlInputBridge::Open();
  // The axis and button counts cover the whole SDL enumerations, so their constants can serve as
  // indices below. The result is a device index, or negative on failure.
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  // Updating makes SDL compare the pad's state and post events; the loop then empties SDL's queue
  // into the bridge. Each change to the virtual pad needs a pump before the bridge can see it.
  auto pump = [] {
    SDL_GameControllerUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event)) SdlInputBridge::Handle(event);
  };
  // Delivers the event for the added pad, so the Gamepad exists before any frame has run.
  pump();
  eng::Gamepad* pad = eng::Gamepad::current();
  ASSERT_NE(pad, nullptr);
  // SDL finds a joystick by instance id only while it is open, so this has to come after the pump
  // in which the bridge takes up the pad.
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_Y, 1);
  // The lowest value is fully up in SDL; the bridge turns the axis round, so the stick reads y =
  // 1.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  pump();
  RunFrames(1);
  // Buttons go by position: SDL's A is South and Y is North. East was not pressed and shows that
  // the others stay at 0.
  EXPECT_EQ(pad->button(eng::GamepadButton::South).ReadValue().x, 1.0f);
  EXPECT_EQ(pad->button(eng::GamepadButton::North).ReadValue().x, 1.0f);
  EXPECT_EQ(pad->button(eng::GamepadButton::East).ReadValue().x, 0.0f);
  EXPECT_EQ(pad->stick(eng::GamepadStick::Left).ReadValue().AsVector2(), Vector2(0, 1));
  EXPECT_EQ(pad->rightTrigger().ReadValue().x, 1.0f);

  SDL_JoystickDetachVirtual(index);
  // Hands the removal to the bridge. The pad pointer is not used after this, since its device is
  // gone.
  pump();
  RunFrames(1);
  EXPECT_EQ(eng::Gamepad::current(), nullptr);
  SdlInputBridge::Close();
}

}  // namespace
