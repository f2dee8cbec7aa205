#pragma once
// Shared by the prompt tests: the UI and routing modules up, a connected pad, sprite tables, and prompts built as
// a prompt template has them (a canvas group, the sprite display, the text display and the extra text).
#include <string>

#include "engine/input/gamepad.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "input/input_action_tip.h"
#include "input/input_config.h"
#include "input/input_manager.h"
#include "ui/ui_test_support.h"

namespace prompttest {

class PromptTest : public uitest::UITest {
 protected:
  void SetUp() override;

  // Loads the routing module; BringUp (the UI module) is left to the test.
  InputNs::InputManager& LoadInput();
  // Built inactive so that its fields are set before its first refresh; GameUtil::Instantiate activates copies.
  InputNs::InputActionTip* MakePrompt(const std::string& name, eng::RectTransform* parent);
  // "hidden", "sprite <sprite name>" or "text <shown text>", and " + <extra text>" when there is one.
  static std::string Shown(const InputNs::InputActionTip& tip);

  InputNs::InputConfig config;
  eng::Sprite keySprite{"k key", {0.4f, 0.3f}};
  eng::Sprite eastSprite{"east button", {0.5f, 0.5f}};
  // Connected for every test, so the pad bindings resolve to controls.
  eng::Gamepad* pad = nullptr;
};

}  // namespace prompttest
