// The UI content shipped in the build's asset folder: the start scene brings the root UI up, and the fade overlay
// is a clear full-screen black image that blocks the pointer and turns black linearly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/audio/audio_manager.h"
#include "ui/fade/fade_effect_ui.h"
#include "ui/fade/fade_manager.h"
#include "ui/manager/ui_manager.h"
#include "ui/shipped_ui_fixture.h"

namespace {

using GameLib::UIManager;
using GameLib::UIType;

// Runs on the default 800 x 600 screen, which the sizes and the centre point in these tests rely
// on.
class ShippedUI : public uitest::ShippedUITest {
 protected:
  static float Alpha(const UI::FadeEffectUI* overlay) { return overlay->GetComponent<eng::Image>()->color.a; }
  // Returns the names of the objects hit by a pointer ray at (400, 300), half of 800 x 600.
  // Comparing the whole list shows both that the overlay is hit and that nothing else is reported
  // with it.
  std::vector<std::string> HitsAtTheCentre() const {
    eng::PointerEventData data;
    data.position = {400, 300};
    std::vector<eng::RaycastResult> hits;
    eng::EventSystem::current()->RaycastAll(data, hits);
    std::vector<std::string> names;
    for (const eng::RaycastResult& hit : hits) names.push_back(hit.gameObject->name());
    return names;
  }
};

TEST_F(ShippedUI, TheStartSceneBringsTheRootUIUpWithTheScenesCameraAndTheOneEventSystem) {
  ASSERT_TRUE(ui().UICanvas);
  EXPECT_EQ(ui().UICamera(), eng::Camera::main());
  ASSERT_NE(eng::EventSystem::current(), nullptr);
  EXPECT_TRUE(eng::EventSystem::current()->transform()->IsChildOf(ui().UICanvas->transform()))
      << "kept across scene loads with the root";
  // The three layers stretch over the canvas, so each must measure the full screen; the layer's
  // name in the message tells which one does not.
  for (const eng::RectTransform* layer :
       {ui().UICanvas->MainParent(), ui().UICanvas->FreeParent(), ui().UICanvas->CacheParent()}) {
    EXPECT_FLOAT_EQ(layer->rect().width, 800.0f) << layer->gameObject()->name();
    EXPECT_FLOAT_EQ(layer->rect().height, 600.0f) << layer->gameObject()->name();
  }
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(ShippedUI, TheStartSceneHoldsTheAudioManagerWithItsPresetsAndMusic) {
  eng::GameObject* object = world().Find("AudioManager");
  ASSERT_NE(object, nullptr);
  auto* manager = object->GetComponent<AudioNs::AudioManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(AudioNs::AudioManager::Instance(), manager) << "the scene's manager is the one clicks reach";
  ASSERT_EQ(manager->clipPreset.size(), 3u);
  ASSERT_EQ(manager->BGMS.size(), 2u);
  // The sizes alone would also match if an entry held an empty reference, so each entry is tested
  // as well.
  for (const auto& source : manager->clipPreset) EXPECT_TRUE(source);
  for (const auto& source : manager->BGMS) EXPECT_TRUE(source);
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(ShippedUI, TheFadeOverlayIsAClearFullScreenBlackImageThatBlocksThePointerAndFadesLinearly) {
  UI::FadeManager::Instance()->FadeIn(UI::FadeType::Normal);
  RunFrames(1);
  const float start = eng::Time::time();  // the overlay is loaded and starts its tween in this frame
  UI::FadeEffectUI* overlay = ui().GetUI<UI::FadeEffectUI>(UIType::FadeUI);
  ASSERT_NE(overlay, nullptr);
  const eng::Image* image = overlay->GetComponent<eng::Image>();
  // The tween may already have moved a little in its first frame, so the check allows a small
  // alpha and does not ask for exactly zero.
  EXPECT_LT(image->color.a, 0.05f) << "clear at start";
  // Colour parts are not negative here, so a sum of zero means that red, green and blue are each
  // zero.
  EXPECT_EQ(image->color.r + image->color.g + image->color.b, 0.0f);
  EXPECT_TRUE(image->raycastTarget);
  EXPECT_FLOAT_EQ(image->rectTransform()->rect().width, 800.0f);
  EXPECT_FLOAT_EQ(image->rectTransform()->rect().height, 600.0f);
  RunFrames(1);
  EXPECT_EQ(HitsAtTheCentre(), (std::vector<std::string>{"FadeUI"})) << "nearly clear, it still takes the pointer";

  // RunUntil stops at the first frame at or past 0.45 s, so the next check uses the time that has
  // really passed and not 0.45 itself.
  ASSERT_TRUE(RunUntil([&] { return eng::Time::time() - start >= 0.45f; }, 100));
  // A linear tween from 0 to 1 has an alpha of elapsed time over duration. With a duration of 0.9
  // s, for example, 0.45 s would give 0.5. The duration is read from the overlay, so a retimed
  // asset still fits.
  EXPECT_NEAR(Alpha(overlay), (eng::Time::time() - start) / overlay->fadeAnim->duration, 0.05f) << "linear";
  ASSERT_TRUE(RunUntil([] { return UI::FadeManager::Instance()->FadeState() == UI::FadeState::Black; }, 100));
  EXPECT_FLOAT_EQ(Alpha(overlay), 1.0f);

  UI::FadeManager::Instance()->FadeOut(UI::FadeType::Normal);
  // The state returns to None before the overlay has finished its way back, so it is still loaded
  // and its alpha can be read.
  ASSERT_TRUE(RunUntil([] { return UI::FadeManager::Instance()->FadeState() == UI::FadeState::None; }, 100));
  // Alpha runs back from 1, and after a third of the way it is 1 - 1/3 = 2/3.
  EXPECT_NEAR(Alpha(overlay), 2.0f / 3.0f, 0.05f) << "free again a third of the way back";
  // The rest of the fade runs until the overlay's screen is gone. The overlay pointer must not be
  // used after this wait.
  ASSERT_TRUE(RunUntil([&] { return ui().GetUI<UI::FadeEffectUI>(UIType::FadeUI) == nullptr; }, 100));
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

}  // namespace
