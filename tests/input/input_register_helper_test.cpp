// The game's binding source: registration that follows the enabled state or explicit calls, and the prompts it
// spawns in a fixed parent or in a parent made on the UI's free layer over a world object.
#include "input/input_register_helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/keyboard.h"
#include "engine/ui/ui_object.h"
#include "input/input_routing_support.h"
#include "input/prompt_test_support.h"

namespace prompttest {
namespace {

using InputNs::InputActionType;
using InputNs::InputDeviceType;
using InputNs::InputRegisterHelper;
using InputNs::InputValueType;
using Strings = std::vector<std::string>;

// Exercises a component that registers its bindings with the input manager and can spawn a prompt
// for each. Registration follows either the enabled state or explicit Register and Unregister
// calls, and is checked by tapping K and reading what the bindings heard. The prompt tests read
// the live children of a parent, which is either supplied by the test or made by the helper on the
// canvas's free layer. Bindings take effect a frame after a registration call, so a frame runs
// before each tap.
class RegisterHelperTest : public PromptTest {
 protected:
  // Fields are set before the component's first enable, as scene data sets them.
  InputRegisterHelper* MakeHelper(bool acitveEnable, bool active) {
    eng::GameObject* object = eng::GameObject::Create("helper");
    object->SetActive(false);
    auto* helper = object->AddComponent<InputRegisterHelper>();
    helper->acitveEnable = acitveEnable;
    helper->inputEventDescs = {heard.Binding("jump", InputActionType::Jump, InputValueType::Button)};
    object->SetActive(active);
    return helper;
  }
  // The helper shows a prompt per binding, from a keyboard prompt template.
  void WithPrompts(InputRegisterHelper& helper) {
    // A second binding makes the number and order of prompts checkable: jump shows K and dash
    // shows L.
    helper.inputEventDescs.push_back(heard.Binding("dash", InputActionType::Dash, InputValueType::Button));
    helper.showInputTip = true;
    InputNs::InputActionTip* prefab = MakePrompt("prompt template", nullptr);
    // Both device fields name the keyboard, so the expected prompts are key texts.
    prefab->overrideDevice = InputDeviceType::KeyboardMouse;
    prefab->targetDevice = InputDeviceType::KeyboardMouse;
    helper.tipPrefab = eng::Ref<InputNs::InputActionTip>(prefab);
  }
  // Prompts in a parent made from a row template on the free layer.
  InputRegisterHelper* MakeGameSpaceHelper() {
    InputRegisterHelper* helper = MakeHelper(false, true);
    WithPrompts(*helper);
    helper->gameSpace = true;
    eng::RectTransform* rowTemplate = eng::CreateUIObject("prompt row");
    // The template stays inactive. What the helper makes from it is a separate object, read
    // through uiTraceReference.
    rowTemplate->gameObject()->SetActive(false);
    helper->uiParent = eng::Ref<eng::GameObject>(rowTemplate->gameObject());
    return helper;
  }
  Strings TapJump() {
    eng::Keyboard::current().Press(eng::Key::K);
    RunFrames(1);
    eng::Keyboard::current().Release(eng::Key::K);
    RunFrames(1);
    return heard.Take();
  }
  static Strings PromptsUnder(const eng::Transform& parent) {
    Strings shown;
    for (int i = 0; i < parent.childCount(); ++i) {
      const eng::GameObject* child = parent.GetChild(i)->gameObject();
      // Children already destroyed but still listed under the parent are skipped. Each live child
      // must carry an InputActionTip, because the result of GetComponent is dereferenced
      // unchecked.
      if (child->IsAlive()) shown.push_back(Shown(*child->GetComponent<InputNs::InputActionTip>()));
    }
    return shown;
  }

  inputroutingtest::Heard heard;
};

TEST_F(RegisterHelperTest, ActiveEnableRegistersWhileEnabled) {
  LoadInput();
  InputRegisterHelper* helper = MakeHelper(true, true);
  RunFrames(1);
  EXPECT_EQ(TapJump(), (Strings{"jump pressed", "jump released"}));
  // Disabling and enabling again are the only triggers here; the test never calls Register or
  // Unregister.
  helper->SetEnabled(false);
  RunFrames(1);
  EXPECT_EQ(TapJump(), Strings{});
  helper->SetEnabled(true);
  RunFrames(1);
  EXPECT_EQ(TapJump(), (Strings{"jump pressed", "jump released"}));
}

TEST_F(RegisterHelperTest, WithoutActiveEnableOnlyExplicitCallsRegister) {
  LoadInput();
  InputRegisterHelper* helper = MakeHelper(false, true);
  RunFrames(1);
  EXPECT_EQ(TapJump(), Strings{}) << "enabling alone registers nothing";
  helper->Register();
  RunFrames(1);
  EXPECT_EQ(TapJump(), (Strings{"jump pressed", "jump released"}));
  helper->SetEnabled(false);
  RunFrames(1);
  EXPECT_EQ(TapJump(), (Strings{"jump pressed", "jump released"})) << "disabling alone unregisters nothing";
  helper->Unregister();
  RunFrames(1);
  EXPECT_EQ(TapJump(), Strings{});
}

TEST_F(RegisterHelperTest, FixedParentPromptsAreHiddenOnUnregisterAndRebuiltOnRegister) {
  LoadInput();
  InputRegisterHelper* helper = MakeHelper(false, true);
  WithPrompts(*helper);
  eng::RectTransform* tipParent = eng::CreateUIObject("tips");
  // The parent starts with a leftover child and switched off, so Register has to clear it and show
  // it as well as add prompts.
  eng::CreateUIObject("stale", tipParent);
  tipParent->gameObject()->SetActive(false);
  helper->tipParent = eng::Ref<eng::Transform>(tipParent->transform());

  helper->Register();
  RunFrames(1);
  EXPECT_TRUE(tipParent->gameObject()->activeSelf());
  EXPECT_EQ(PromptsUnder(*tipParent->transform()), (Strings{"text K", "text L"})) << "the stale child went";

  helper->Unregister();
  // Checked without running a frame: hiding the parent takes effect within the call.
  EXPECT_FALSE(tipParent->gameObject()->activeSelf());
  EXPECT_EQ(tipParent->transform()->childCount(), 2) << "the prompts stay until the next spawn";

  // Two prompts are still there from the first round. Four would be listed if the second spawn did
  // not replace them.
  helper->Register();
  RunFrames(1);
  EXPECT_TRUE(tipParent->gameObject()->activeSelf());
  EXPECT_EQ(PromptsUnder(*tipParent->transform()), (Strings{"text K", "text L"}));
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(RegisterHelperTest, GameSpacePromptsGetAParentOverTheTargetThatUnregisterDestroys) {
  eng::Screen::SetSize(800, 600);
  // A fatal assertion inside a called function only leaves that function, so this macro is needed
  // to stop the test when the bring-up fails.
  ASSERT_NO_FATAL_FAILURE(BringUp());
  LoadInput();
  InputRegisterHelper* helper = MakeGameSpaceHelper();
  eng::GameObject* target = eng::GameObject::Create("door");
  target->transform()->SetPosition(eng::Vector3(2, 1, 0));  // 60 pixels per unit from the screen's centre
  helper->traceTarget = eng::Ref<eng::GameObject>(target);

  helper->Register();
  // Read straight after Register with no frame in between: the parent and its prompts are made
  // within the call, whereas bindings wait for the next tick.
  eng::GameObject* made = helper->uiTraceReference.get();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform()->parent(), ui().UICanvas->FreeParent()->transform());
  // The target is at (2, 1), so at 60 pixels per unit the offset from the centre is 2 × 60 = 120
  // across and 1 × 60 = 60 up.
  EXPECT_NEAR(made->transform()->localPosition().x, 120.0f, 1e-3f);
  EXPECT_NEAR(made->transform()->localPosition().y, 60.0f, 1e-3f);
  EXPECT_EQ(PromptsUnder(*made->transform()), (Strings{"text K", "text L"}));

  helper->Unregister();
  // The destruction is checked after a frame, when the reference to the made parent reads as
  // empty.
  RunFrames(1);
  EXPECT_FALSE(helper->uiTraceReference) << "the made parent is destroyed";
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(RegisterHelperTest, GameSpacePromptsBeforeTheCanvasExistsAreLoggedAndSkipped) {
  LoadInput();
  // BringUp is not called in this test, so there is no canvas to put the prompts on.
  InputRegisterHelper* helper = MakeGameSpaceHelper();

  helper->Register();
  // The whole list is compared, so one skipped spawn must log exactly one message, with the
  // object's name in it.
  EXPECT_EQ(Errors(), Strings{"input prompts of helper skipped: the UI canvas does not exist yet"});
  EXPECT_FALSE(helper->uiTraceReference);
  RunFrames(1);
  EXPECT_EQ(TapJump(), (Strings{"jump pressed", "jump released"})) << "the bindings are registered all the same";
  // Unregister has no made parent to destroy here, and must still remove the bindings.
  helper->Unregister();
  RunFrames(1);
  EXPECT_EQ(TapJump(), Strings{});
}

}  // namespace
}  // namespace prompttest
