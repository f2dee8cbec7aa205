/*
 * Gives the prompt tests their fixture: a font and a pad during set-up, the routing module on
 * request, prompts assembled by hand, and a one-line summary of what a prompt shows. The prompts
 * refer to the fixture's own config, so sprite tables filled in there reach all of them.
 * MakePrompt returns an inactive prompt, and a test can still change its fields before activating
 * it.
 */
#include "input/prompt_test_support.h"

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"

namespace prompttest {

void PromptTest::SetUp() {
  UITest::SetUp();
  // Prompts on the canvas draw their labels: the build's font (tests run in the build folder) goes with them.
  std::filesystem::create_directories(assetRoot() / "fonts");
  // The source path is relative to the working directory. Without an overwrite option the copy
  // throws if the font is already there, so the asset root must not have it yet.
  std::filesystem::copy_file("assets/fonts/DejaVuSans.ttf", assetRoot() / "fonts" / "DejaVuSans.ttf");
  pad = &eng::InputSystem::AddDevice<eng::Gamepad>();
}

InputNs::InputManager& PromptTest::LoadInput() {
  InputNs::InputManager& manager = *InputNs::InputManager::Instance();
  LoadModule(manager);
  return manager;
}

InputNs::InputActionTip* PromptTest::MakePrompt(const std::string& name, eng::RectTransform* parent) {
  eng::RectTransform* root = eng::CreateUIObject(name, parent);
  root->gameObject()->SetActive(false);
  auto* tip = root->gameObject()->AddComponent<InputNs::InputActionTip>();
  tip->canvasGroup = eng::Ref<eng::CanvasGroup>(root->gameObject()->AddComponent<eng::CanvasGroup>());
  tip->config = eng::Ref<InputNs::InputConfig>(&config);
  eng::RectTransform* spriteRoot = eng::CreateUIObject("sprite", root);
  tip->spriteRoot = eng::Ref<eng::Transform>(spriteRoot->transform());
  tip->spriteImg = eng::Ref<eng::Image>(spriteRoot->gameObject()->AddComponent<eng::Image>());
  eng::RectTransform* stringRoot = eng::CreateUIObject("string", root);
  tip->stringRoot = eng::Ref<eng::Transform>(stringRoot->transform());
  tip->stringText = eng::Ref<eng::Text>(stringRoot->gameObject()->AddComponent<eng::Text>());
  tip->extraStringText = eng::Ref<eng::Text>(eng::CreateUIObject("extra", root)->gameObject()->AddComponent<eng::Text>());
  tip->actionName = "Jump";
  return tip;
}

// A canvas group at zero alpha wins over whichever display is active, and the extra text is added
// in every case: text "K" with extra "Hold" gives "text K + Hold". An active sprite display must
// have a sprite, because its name is read.
std::string PromptTest::Shown(const InputNs::InputActionTip& tip) {
  std::string shown;
  if (tip.canvasGroup->alpha == 0.0f) shown = "hidden";
  else if (tip.spriteRoot->gameObject()->activeSelf()) shown = "sprite " + tip.spriteImg->sprite->name();
  else shown = "text " + tip.stringText->text;
  if (!tip.extraStringText->text.empty()) shown += " + " + tip.extraStringText->text;
  return shown;
}

}  // namespace prompttest
