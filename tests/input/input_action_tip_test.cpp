// What a prompt shows for each device kind (the control's sprite, the binding text of the device's group, or
// nothing), how it follows device changes, and its display, extra text and action setters.
#include "input/input_action_tip.h"

#include <gtest/gtest.h>

#include <string>

#include "core/event/event_manager.h"
#include "engine/core/game_object.h"
#include "engine/input/keyboard.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_object.h"
#include "input/input_event.h"
#include "input/prompt_test_support.h"

namespace prompttest {
namespace {

using InputNs::InputActionType;
using InputNs::InputDeviceType;

// The mask names no pad family, yet the PlayStation row below shows its sprite with this target,
// so a target of Gamepad also takes in that family.
constexpr InputDeviceType kEveryDevice = InputDeviceType::KeyboardMouse | InputDeviceType::Touch |
                                         InputDeviceType::Gamepad;

// One row of the table: the device forced on the prompt, the devices it is meant for, which sprite
// tables are filled, and the outcome.
struct RefreshCase {
  std::string name;
  InputDeviceType device;
  InputDeviceType target;
  bool keySpriteListed;   // keyboardMouseMaps has the K key's path
  bool eastSpriteListed;  // psMaps has the pad's east button's path
  // Compared with the text from Shown: "sprite" and the sprite's name, "text" and the drawn text,
  // or "hidden".
  std::string shown;
};

class PromptRefreshTable : public PromptTest, public ::testing::WithParamInterface<RefreshCase> {};

// The tables and both device fields are filled while the prompt is still inactive, and no frame
// runs after SetActive, so activation itself has to draw the right result.
TEST_P(PromptRefreshTable, DeviceKindPicksSpriteOrBindingText) {
  const RefreshCase& c = GetParam();
  LoadInput();
  if (c.keySpriteListed) config.keyboardMouseMaps.push_back({"/Keyboard/k", eng::Ref<eng::Sprite>(&keySprite)});
  if (c.eastSpriteListed) config.psMaps.push_back({"/Gamepad/buttonEast", eng::Ref<eng::Sprite>(&eastSprite)});
  InputNs::InputActionTip* tip = MakePrompt("jump prompt", nullptr);
  tip->overrideDevice = c.device;
  tip->targetDevice = c.target;
  tip->gameObject()->SetActive(true);
  EXPECT_EQ(Shown(*tip), c.shown);
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// The rows fix the order of choice. The target mask comes first, since a device outside it hides
// the prompt even when its sprite is listed. Then a listed sprite wins over text, and text is the
// fallback where the device has a binding group.
INSTANTIATE_TEST_SUITE_P(
    Devices, PromptRefreshTable,
    ::testing::Values(
        RefreshCase{"KeyboardWithSprite", InputDeviceType::KeyboardMouse, kEveryDevice, true, true, "sprite k key"},
        RefreshCase{"KeyboardWithoutSprite", InputDeviceType::KeyboardMouse, kEveryDevice, false, true, "text K"},
        RefreshCase{"PlayStationWithSprite", InputDeviceType::PlayStation, kEveryDevice, true, true,
                    "sprite east button"},
        // The pad families name no binding group of their own: without a sprite nothing is left to show.
        RefreshCase{"PlayStationWithoutSprite", InputDeviceType::PlayStation, kEveryDevice, true, false, "hidden"},
        RefreshCase{"XboxReadsItsOwnTable", InputDeviceType::Xbox, kEveryDevice, true, true, "hidden"},
        RefreshCase{"GamepadReadsThePlayStationTable", InputDeviceType::Gamepad, kEveryDevice, false, true,
                    "sprite east button"},
        RefreshCase{"GamepadGroupText", InputDeviceType::Gamepad, kEveryDevice, true, false, "text Button East"},
        RefreshCase{"TouchTargetOnKeyboard", InputDeviceType::KeyboardMouse, InputDeviceType::Touch, true, true,
                    "hidden"},
        RefreshCase{"NoTarget", InputDeviceType::KeyboardMouse, InputDeviceType{}, true, true, "hidden"}),
    [](const ::testing::TestParamInfo<RefreshCase>& info) { return info.param.name; });

TEST_F(PromptTest, PromptFollowsTheCurrentDeviceOnlyWhileEnabled) {
  LoadInput();
  InputNs::InputActionTip* tip = MakePrompt("jump prompt", nullptr);
  // No overrideDevice is set here, so the prompt depends on the device the input manager detects.
  tip->targetDevice = InputDeviceType::KeyboardMouse;
  tip->gameObject()->SetActive(true);
  EXPECT_EQ(Shown(*tip), "hidden") << "no device detected yet";

  // The key A is not the prompt's own key K: any change from it comes from the detected device and
  // not from the jump action.
  eng::Keyboard::current().Press(eng::Key::A);
  RunFrames(1);
  ASSERT_EQ(InputNs::InputManager::Instance()->CurrentDevice(), InputDeviceType::KeyboardMouse);
  EXPECT_EQ(Shown(*tip), "text K") << "redrawn on the device change";

  tip->SetEnabled(false);
  // Hiding by hand makes a redraw visible. If the disabled prompt still listened, the event below
  // would bring "text K" back.
  tip->SetDisplay(false);
  EventManageNs::EventManager::TriggerEvent(nullptr, InputNs::InputEvent::OnDeviceChange,
                                            InputDeviceType::KeyboardMouse);
  EXPECT_EQ(Shown(*tip), "hidden") << "a disabled prompt does not redraw";
  tip->SetEnabled(true);
  EXPECT_EQ(Shown(*tip), "text K") << "it redraws on its next enable";
}

// SetDisplay sets the canvas group's alpha without asking whether the device fits the target. The
// next RefreshTip decides again from device and target, and since a keyboard is not in the Touch
// mask, it hides the prompt.
TEST_F(PromptTest, SetDisplayHoldsUntilTheNextRefresh) {
  LoadInput();
  InputNs::InputActionTip* tip = MakePrompt("jump prompt", nullptr);
  tip->overrideDevice = InputDeviceType::KeyboardMouse;
  tip->targetDevice = InputDeviceType::Touch;
  tip->gameObject()->SetActive(true);
  ASSERT_EQ(Shown(*tip), "hidden");
  tip->SetDisplay(true);
  EXPECT_EQ(tip->canvasGroup->alpha, 1.0f);
  tip->RefreshTip();
  EXPECT_EQ(Shown(*tip), "hidden");
}

// The two setters differ on a disabled prompt: SetExtraText redraws at once, while SetActionType
// stores the new action name and leaves the drawing to the next enable.
TEST_F(PromptTest, ExtraTextRefreshesAtOnceEvenWhenDisabledAndActionTypeOnlyWhenActive) {
  LoadInput();
  InputNs::InputActionTip* tip = MakePrompt("prompt", nullptr);
  tip->overrideDevice = InputDeviceType::KeyboardMouse;
  tip->targetDevice = kEveryDevice;
  tip->gameObject()->SetActive(true);
  tip->SetEnabled(false);
  tip->SetExtraText("hold");
  EXPECT_EQ(Shown(*tip), "text K + hold");

  tip->SetActionType(InputActionType::Dash);
  EXPECT_EQ(tip->actionName, "Dash");
  EXPECT_EQ(Shown(*tip), "text K + hold") << "disabled: stored, not drawn";
  // Enabling draws from the stored fields, so the key changes from K to L for Dash and the extra
  // text set earlier is kept.
  tip->SetEnabled(true);
  EXPECT_EQ(Shown(*tip), "text L + hold");
  tip->SetActionType(InputActionType::Jump);
  EXPECT_EQ(Shown(*tip), "text K + hold");
}

TEST_F(PromptTest, UnknownActionOrNoLoadedModuleHidesThePrompt) {
  // This prompt is activated before LoadInput on purpose: with no routing module there is no
  // action to look up, and the prompt must hide instead of failing.
  InputNs::InputActionTip* early = MakePrompt("early", nullptr);
  early->overrideDevice = InputDeviceType::KeyboardMouse;
  early->targetDevice = kEveryDevice;
  early->gameObject()->SetActive(true);
  EXPECT_EQ(Shown(*early), "hidden") << "before the routing module has loaded";

  LoadInput();
  // The refresh is asked for by hand, so the check does not depend on loading the module to redraw
  // prompts that already exist.
  early->RefreshTip();
  ASSERT_EQ(Shown(*early), "text K");
  // The name is written straight into the field, past SetActionType, since the enum cannot express
  // a wrong spelling. Jump is known and jump is not.
  early->actionName = "jump";
  early->RefreshTip();
  EXPECT_EQ(Shown(*early), "hidden") << "names compare exactly";
}

// A prompt under a layout group leaves a layout step for a later frame. That step must cope with
// both the prompt and its row being gone when it runs.
TEST_F(PromptTest, DeferredLayoutStepOutlivesAPromptAndParentDestroyedBeforeItRuns) {
  LoadInput();
  eng::RectTransform* row = eng::CreateUIObject("row");
  row->gameObject()->AddComponent<eng::HorizontalLayoutGroup>();
  InputNs::InputActionTip* tip = MakePrompt("jump prompt", row);
  tip->overrideDevice = InputDeviceType::KeyboardMouse;
  tip->targetDevice = kEveryDevice;
  tip->gameObject()->SetActive(true);
  // Destroying the row takes its child prompt with it at once, before a frame has passed. The
  // frames after it give the pending step its chance to run.
  world().DestroyImmediate(row->gameObject());
  RunFrames(2);
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
}  // namespace prompttest
