// The choice dialog over a screen, headless, as PNG: a stand-in hall screen (a header and a row of level tiles)
// over the lit world scene, dimmed by the dialog's backdrop, with the dialog's panel, texts and two buttons on top.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/render/offscreen_display.h"
#include "engine/render/render_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"
#include "light/lit_fan_scene.h"
#include "ui/manager/ui_manager.h"
#include "ui/manager/ui_module_starter.h"
#include "ui/widget/choice_tip_ctrl.h"

namespace {

using GameLib::UIManager;
using GameLib::UI::ButtonStyle;
using GameLib::UI::ChoiceTipCtrl;
using GameLib::UI::ChoiceTipInfo;

class ChoiceDialogScreenshot : public lighttest::LightSceneTest {
 protected:
  testsupport::ScreenshotPixels Shoot(const std::filesystem::path& file) {
    EXPECT_TRUE(eng::RenderSystem::Current().SaveScreenshot(file)) << testing::PrintToString(Errors());
    return testsupport::ScreenshotPixels(file);
  }

  static eng::RectTransform* Block(const std::string& name, eng::RectTransform* parent, eng::Vector2 anchor,
                                   eng::Vector2 position, eng::Vector2 size, eng::Color color) {
    eng::RectTransform* rect = eng::CreateUIObject(name, parent);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    rect->gameObject()->AddComponent<eng::Image>()->color = color;
    return rect;
  }

  // A header bar with a title and four level tiles, on the main layer.
  static void MakeHallScreen() {
    eng::RectTransform* layer = UIManager::Instance()->UICanvas->MainParent();
    eng::RectTransform* header = Block("header", layer, {0.5f, 1}, {0, -30}, {640, 60}, {0.85f, 0.55f, 0.2f, 1});
    eng::RectTransform* title = eng::CreateUIObject("title", header);
    title->SetAnchorMin({0, 0});
    title->SetAnchorMax({1, 1});
    title->SetSizeDelta({0, 0});
    auto* text = title->gameObject()->AddComponent<eng::Text>();
    text->text = "Levels";
    text->fontSize = 30;
    text->alignment = eng::TextAnchor::MiddleCenter;
    for (int i = 0; i < 4; ++i) {
      Block("tile " + std::to_string(i), layer, {0.5f, 0.5f}, {-225.0f + 150.0f * static_cast<float>(i), -20},
            {120, 120}, {0.3f, 0.55f, 0.9f, 1});
    }
  }
};

TEST_F(ChoiceDialogScreenshot, TheDialogDimsTheScreenBelowAndShowsItsPanelAndButtons) {
  eng::OffscreenDisplay display(640, 360);
  eng::RenderSystem::Current().SetBackend(&display.backend());
  const lighttest::LitFan scene;
  eng::GameObject::Create("starter")->AddComponent<GameLib::UI::UIModuleStarter>();
  ASSERT_TRUE(RunUntil([] { return UIManager::Instance()->IsReady(); }, 10));
  MakeHallScreen();
  RunFrames(1);
  const testsupport::ScreenshotPixels before = Shoot(dataFolder() / "hall.png");

  ChoiceTipInfo info("Leave the level?", "Your progress in this level will be lost.");
  info.AddChoiceInfo("leave", ButtonStyle::Confirm);
  info.AddChoiceInfo("stay", ButtonStyle::Cancel);
  auto ctrl = std::make_shared<ChoiceTipCtrl>(info);
  ctrl->MoveNext();
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ctrl->ui); }, 5));
  RunFrames(2);
  const std::filesystem::path file = dataFolder() / "choice_dialog.png";
  const testsupport::ScreenshotPixels shown = Shoot(file);

  // Screen pixels, origin bottom-left: the panel is 480 x 260 around (320, 180), its buttons along its bottom.
  const testsupport::Rgb panel = shown.At(110, 200);
  EXPECT_EQ(panel, (testsupport::Rgb{41, 46, 61})) << "the panel is opaque";
  const testsupport::Rgb confirm = shown.At(230, 90);
  const testsupport::Rgb cancel = shown.At(410, 90);
  EXPECT_GT(confirm.g, confirm.r + 50) << "the confirm button is green: " << confirm;
  EXPECT_NEAR(cancel.r, 107, 3) << "the cancel button is grey: " << cancel;
  // The header sticks out above the panel: dimmed to 40 % by the backdrop.
  const testsupport::Rgb header = shown.At(30, 345);
  const testsupport::Rgb headerBefore = before.At(30, 345);
  EXPECT_NEAR(header.r, headerBefore.r * 0.4, 3) << header << " was " << headerBefore;
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());

  ctrl->End();
  RunFrames(2);  // destroyed at the end of the frame, after that frame's drawing
  EXPECT_EQ(Shoot(dataFolder() / "after.png").At(30, 345), headerBefore) << "gone again";
}

}  // namespace
