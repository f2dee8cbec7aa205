/*
 * Turns random numbers into whole input gestures. Act picks a gesture only when the queue is
 * empty, then advances the queue in the same call, so a first step with no wait takes effect at
 * once. The dice are rolled only while picking, and the queued steps carry the drawn values with
 * them. The sequence still depends on the screen, since Target draws a different number of times
 * with and without buttons.
 */
#include "app/random_player.h"

#include <array>

#include "app/screen_buttons.h"

#include "engine/core/game_object.h"
#include "engine/core/math/vector3.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/gamepad.h"
#include "engine/input/input_system.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/touchscreen.h"
#include "ui/widget/button_element.h"

namespace lumenfold {
namespace {

// The keys the game binds, and the two a player reaches for when lost.
constexpr std::array kKeys = {eng::Key::A,      eng::Key::D,         eng::Key::W,         eng::Key::S,
                              eng::Key::J,      eng::Key::H,         eng::Key::K,         eng::Key::L,
                              eng::Key::E,      eng::Key::UpArrow,   eng::Key::DownArrow, eng::Key::LeftArrow,
                              eng::Key::RightArrow, eng::Key::Escape, eng::Key::Enter};
constexpr std::array kPadButtons = {eng::GamepadButton::South,     eng::GamepadButton::East,
                                    eng::GamepadButton::West,      eng::GamepadButton::North,
                                    eng::GamepadButton::RightShoulder, eng::GamepadButton::Start,
                                    eng::GamepadButton::DpadLeft,  eng::GamepadButton::DpadRight};

}  // namespace

// The player keeps plain pointers to both devices and does not free them, so they must outlive its
// use.
RandomPlayer::RandomPlayer(std::uint32_t seed)
    : dice_(seed),
      pad_(&eng::InputSystem::AddDevice<eng::Gamepad>()),
      touch_(&eng::InputSystem::AddDevice<eng::Touchscreen>()) {}

int RandomPlayer::Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(dice_); }

void RandomPlayer::Act(const eng::World& world) {
  if (gesture_.empty()) Pick(world);
  gesture_.Advance();
}

void RandomPlayer::Pick(const eng::World& world) {
  // Out of 100 rolls on average 35 click, 10 tap, 30 hold keys, 20 move the pad and 5 idle; 34
  // still clicks, 35 taps.
  const int roll = Between(0, 99);
  if (roll < 35) {
    const eng::Vector2 at = Target(world);
    gesture_.Click(at, Between(1, 5));
  } else if (roll < 45) {
    Tap(Target(world));
  } else if (roll < 75) {
    HoldKeys();
  } else if (roll < 95) {
    MovePad();
  } else {
    // The empty step only keeps the queue occupied, so no new gesture is picked until its wait is
    // over.
    gesture_.Then(Between(1, 60), [] {});
  }
}

eng::Vector2 RandomPlayer::Target(const eng::World& world) {
  const std::vector<const GameLib::UI::ButtonElement*> buttons = InteractableButtons(world);
  eng::Vector2 at;
  // With buttons present, 8 draws in 10 aim at one. The empty test also keeps the index range
  // below from ending at -1.
  if (!buttons.empty() && Between(0, 9) < 8) {
    const auto* button = buttons[static_cast<std::size_t>(Between(0, static_cast<int>(buttons.size()) - 1))];
    // A button that lies on no canvas has no screen position, so the choice falls through to a
    // random point.
    if (ScreenCentre(*button->gameObject(), at)) return at;
  }
  return {static_cast<float>(Between(0, eng::Screen::width())), static_cast<float>(Between(0, eng::Screen::height()))};
}

void RandomPlayer::HoldKeys() {
  std::vector<eng::Key> held;
  for (const eng::Key key : kKeys) {
    // Each of the 15 keys has a 1 in 6 chance, so 2 or 3 are held on average, and sometimes none.
    if (Between(0, 5) == 0) held.push_back(key);
  }
  gesture_.Then(0, [held] {
    for (const eng::Key key : kKeys) eng::Keyboard::current().Release(key);
    for (const eng::Key key : held) eng::Keyboard::current().Press(key);
  });
  gesture_.Then(Between(1, 90), [] {
    for (const eng::Key key : kKeys) eng::Keyboard::current().Release(key);
  });
}

void RandomPlayer::MovePad() {
  // Whole hundredths from -1 to 1: a draw of -37 gives -0.37.
  const auto axis = [this] { return static_cast<float>(Between(-100, 100)) / 100.0f; };
  const eng::Vector2 left(axis(), axis());
  const eng::Vector2 right(axis(), axis());
  const eng::GamepadButton button = kPadButtons[static_cast<std::size_t>(Between(0, kPadButtons.size() - 1))];
  const float trigger = static_cast<float>(Between(0, 1));
  // The steps keep `this`, so the player must stay at the same address while a gesture is queued.
  gesture_.Then(0, [this, left, right, button, trigger] {
    pad_->SetStick(eng::GamepadStick::Left, left);
    pad_->SetStick(eng::GamepadStick::Right, right);
    pad_->SetLeftTrigger(trigger);
    pad_->Press(button);
  });
  // Carries the same button as the press, so the one released is the one that went down.
  gesture_.Then(Between(1, 90), [this, button] {
    pad_->SetStick(eng::GamepadStick::Left, {});
    pad_->SetStick(eng::GamepadStick::Right, {});
    pad_->SetLeftTrigger(0.0f);
    pad_->Release(button);
  });
}

void RandomPlayer::Tap(eng::Vector2 at) {
  // One id is enough, because a new gesture is picked only after the finger has been lifted.
  constexpr std::int64_t kFinger = 1;
  gesture_.Then(0, [this, at] { touch_->BeginTouch(kFinger, at); });
  gesture_.Then(Between(1, 30), [this] { touch_->EndTouch(kFinger); });
}

}  // namespace lumenfold
