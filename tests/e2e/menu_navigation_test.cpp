// The game played with the keyboard alone and with a gamepad alone: the menus moved through with the arrows or the
// d-pad and confirmed with Enter or the south button, level 0 won with the same device, and the result screen left
// by Next or Title.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "e2e/playthrough.h"
#include "engine/input/gamepad.h"
#include "engine/input/input_system.h"
#include "engine/input/keyboard.h"
#include "engine/ui/event_system.h"

namespace e2etest {
namespace {

using eng::GamepadButton;
using eng::Key;

enum class Direction { Up, Down, Left, Right };

// One device's way through the menus: a tap of a direction, a tap of Submit, holding a scripted run's keys.
struct MenuDevice {
  std::function<void(Direction, bool)> direction;
  std::function<void(bool)> submit;
  std::function<bool(const std::vector<std::string>&)> run;
};

MenuDevice KeyboardDevice() {
  const auto arrow = [](Direction d) {
    switch (d) {
      case Direction::Up: return Key::UpArrow;
      case Direction::Down: return Key::DownArrow;
      case Direction::Left: return Key::LeftArrow;
      case Direction::Right: return Key::RightArrow;
    }
    return Key::UpArrow;
  };
  return {[arrow](Direction d, bool down) { eng::Keyboard::current().SetKey(arrow(d), down); },
          [](bool down) { eng::Keyboard::current().SetKey(Key::Enter, down); }, leveltest::HoldKeys};
}

// The scripted runs' keys on the pad: A/D (and W/S) on the left stick, K jump on east, L dash on north, J the
// light on the right shoulder, H the drop on the left trigger.
bool HoldOnPad(eng::Gamepad& pad, const std::vector<std::string>& keys) {
  const auto held = [&keys](const char* key) { return std::ranges::find(keys, key) != keys.end(); };
  pad.SetStick(eng::GamepadStick::Left, {(held("D") ? 1.0f : 0.0f) - (held("A") ? 1.0f : 0.0f),
                                         (held("W") ? 1.0f : 0.0f) - (held("S") ? 1.0f : 0.0f)});
  pad.SetButton(GamepadButton::East, held("K"));
  pad.SetButton(GamepadButton::North, held("L"));
  pad.SetButton(GamepadButton::RightShoulder, held("J"));
  pad.SetLeftTrigger(held("H") ? 1.0f : 0.0f);
  return std::ranges::all_of(keys, [](const std::string& key) { return leveltest::RunKeysByName().count(key) != 0; });
}

MenuDevice GamepadDevice(eng::Gamepad& pad) {
  const auto button = [](Direction d) {
    switch (d) {
      case Direction::Up: return GamepadButton::DpadUp;
      case Direction::Down: return GamepadButton::DpadDown;
      case Direction::Left: return GamepadButton::DpadLeft;
      case Direction::Right: return GamepadButton::DpadRight;
    }
    return GamepadButton::DpadUp;
  };
  return {[&pad, button](Direction d, bool down) { pad.SetButton(button(d), down); },
          [&pad](bool down) { pad.SetButton(GamepadButton::South, down); },
          [&pad](const std::vector<std::string>& keys) { return HoldOnPad(pad, keys); }};
}

class MenuNavigation : public Playthrough {
 protected:
  static const eng::GameObject* Selected() { return eng::EventSystem::current()->currentSelectedGameObject(); }

  // Taps directions toward the button, each time along the axis it lies furthest on from the selection, until it
  // is selected; the first tap selects the screen's first button.
  void NavigateTo(const MenuDevice& device, const ButtonElement* button) {
    ASSERT_NE(button, nullptr);
    for (int tap = 0; tap < 12 && Selected() != button->gameObject(); ++tap) {
      Direction toward = Direction::Down;
      if (const eng::GameObject* selected = Selected()) {
        const eng::Vector2 offset = ScreenCentreOf(*button->gameObject()) - ScreenCentreOf(*selected);
        if (std::abs(offset.x) > std::abs(offset.y)) {
          toward = offset.x > 0 ? Direction::Right : Direction::Left;
        } else {
          toward = offset.y > 0 ? Direction::Up : Direction::Down;
        }
      }
      device.direction(toward, true);
      RunFrames(1);
      device.direction(toward, false);
      RunFrames(1);
    }
    ASSERT_EQ(Selected(), button->gameObject()) << button->gameObject()->name() << " not reached";
    // The player sees where the selection is: its tint, faded in, stands clearly apart from the normal one.
    RunFrames(6);
    const eng::Color shown = button->targetGraphic->tintColor();
    const eng::Color normal = button->colors.normalColor * button->colors.colorMultiplier;
    EXPECT_GT(std::abs(shown.r - normal.r) + std::abs(shown.g - normal.g) + std::abs(shown.b - normal.b), 0.6f)
        << button->gameObject()->name();
  }

  void Choose(const MenuDevice& device, const ButtonElement* button) {
    ASSERT_NO_FATAL_FAILURE(NavigateTo(device, button));
    device.submit(true);
    RunFrames(1);
    device.submit(false);
    RunFrames(1);
  }

  void ChooseNamed(const MenuDevice& device, UIType screen, const std::string& name) {
    ASSERT_NO_FATAL_FAILURE(Choose(device, ButtonNamed(Screen(screen), name))) << name << " on " << eng::EnumName(screen);
  }

  // Start menu, hall, level 0 won, and its result screen, with the device only.
  void PlayLevelZero(const MenuDevice& device) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(ChooseNamed(device, UIType::StartMenuUI, "StartButton"));
    ASSERT_NO_FATAL_FAILURE(AwaitMainScreen(UIType::HallUI));
    const std::vector<ButtonElement*> tiles = LevelTiles();
    ASSERT_FALSE(tiles.empty());
    ASSERT_NO_FATAL_FAILURE(Choose(device, tiles[0]));
    ASSERT_NO_FATAL_FAILURE(AwaitLevel(0));
    ASSERT_NO_FATAL_FAILURE(WinLevel(0, device.run));
    ASSERT_TRUE(Shown(UIType::LevelResultUI));
  }
};

TEST_F(MenuNavigation, KeyboardAloneFromTheStartMenuThroughLevelZeroToTheNextLevel) {
  const MenuDevice keys = KeyboardDevice();
  ASSERT_NO_FATAL_FAILURE(PlayLevelZero(keys));
  ASSERT_NO_FATAL_FAILURE(ChooseNamed(keys, UIType::LevelResultUI, "NextButton"));
  ASSERT_NO_FATAL_FAILURE(AwaitLevel(1));
  EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(Errors());
}

TEST_F(MenuNavigation, GamepadAloneFromTheStartMenuThroughLevelZeroBackToTheTitle) {
  eng::Gamepad& pad = eng::InputSystem::AddDevice<eng::Gamepad>();
  const MenuDevice gamepad = GamepadDevice(pad);
  ASSERT_NO_FATAL_FAILURE(PlayLevelZero(gamepad));
  ASSERT_NO_FATAL_FAILURE(ChooseNamed(gamepad, UIType::LevelResultUI, "TitleButton"));
  ASSERT_NO_FATAL_FAILURE(AwaitMainScreen(UIType::StartMenuUI));
  EXPECT_EQ(LevelStageDirector::Current(), nullptr);
  EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(Errors());
}

}  // namespace
}  // namespace e2etest
