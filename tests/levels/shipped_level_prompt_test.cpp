// The button prompts that the tutorial parts of the shipped levels show over their objects: each shows the picture
// of the key that plays its action from the shipped tables, and another for each pad family, stands where its cut's
// camera shows the object, goes with its cut and comes back with it. Set LUMENFOLD_SCREENSHOT_DIR to keep the
// pictures ("level<i>-cut<k>-prompts.png") for a look.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math/vector3.h"
#include "engine/input/gamepad.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_display.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset_loader.h"
#include "engine/ui/rect_transform.h"
#include "flow/level/level_stage_director.h"
#include "input/input_action_tip.h"
#include "input/input_device_type.h"
#include "levels/shipped_level.h"
#include "support/screenshot_pixels.h"

namespace leveltest {
namespace {

using InputNs::InputActionTip;
using InputNs::InputDeviceType;

struct Prompted {
  const char* action;
  const char* keyPicture;
};

// A row of prompts in a cut, the point of the cut its bottom centre stands on, and its prompts in order.
struct PromptRow {
  int level;
  int cut;
  const char* row;
  eng::Vector3 standsOn;
  std::vector<Prompted> prompts;
};

void PrintTo(const PromptRow& row, std::ostream* os) {
  *os << "level " << row.level << " cut " << row.cut << " " << row.row;
}

const PromptRow kRows[] = {
    {0, 0, "PitPrompts", {3.25f, 0.4f, 0}, {{"Jump", "prompts/key_k"}}},
    {0, 1, "LightWallPrompts", {22.0f, 4.8f, 0}, {{"Skill1", "prompts/key_j"}, {"Skill2", "prompts/key_h"}}},
    {1, 1, "SkylightPrompts", {22.0f, 2.8f, 0},
     {{"Skill1", "prompts/key_j"}, {"Move", "prompts/key_w"}, {"Skill2", "prompts/key_h"}}},
};

class ShippedLevelPrompts : public ShippedLevelTest, public ::testing::WithParamInterface<PromptRow> {
 protected:
  // With a pad connected, so the actions have pad controls too: enters the row's level and cut, and presses a key so
  // that the current device is known, as the menus before a level make it known.
  void EnterTheRowsCut() {
    eng::InputSystem::AddDevice<eng::Gamepad>();
    ASSERT_NO_FATAL_FAILURE(EnterAndSettle(GetParam().level));
    ASSERT_TRUE(StandInCut(GetParam().cut));
    ASSERT_TRUE(Play({{"J"}, 1}));
    ASSERT_TRUE(Play({{}, 5}));
  }

  eng::GameObject* Row() const {
    LevelNs::LevelStageDirector* director = LevelNs::LevelStageDirector::Current();
    return director ? FindInLevel(*director->transform(), GetParam().row) : nullptr;
  }

  // The prompts made in the row, in its order; the templates stay outside it.
  std::vector<InputActionTip*> Shown() const {
    std::vector<InputActionTip*> tips;
    if (eng::GameObject* row = Row()) Collect(*row->transform(), tips);
    return tips;
  }

  static void Collect(const eng::Transform& below, std::vector<InputActionTip*>& tips) {
    for (eng::Transform* child : below.children()) {
      if (!child->gameObject()->activeInHierarchy()) continue;
      if (auto* tip = child->gameObject()->GetComponent<InputActionTip>()) tips.push_back(tip);
      Collect(*child, tips);
    }
  }

  static const eng::Sprite* Picture(const InputActionTip& tip) {
    const bool pictured = tip.canvasGroup->alpha == 1.0f && tip.spriteRoot->gameObject()->activeSelf() &&
                          !tip.stringRoot->gameObject()->activeSelf();
    return pictured ? tip.spriteImg->sprite.get() : nullptr;
  }
};

TEST_P(ShippedLevelPrompts, EachShowsItsKeysPictureAndEveryPadFamilysOwn) {
  ASSERT_NO_FATAL_FAILURE(EnterTheRowsCut());
  const std::vector<InputActionTip*> tips = Shown();
  ASSERT_EQ(tips.size(), GetParam().prompts.size());
  for (std::size_t i = 0; i < tips.size(); ++i) {
    InputActionTip& tip = *tips[i];
    const Prompted& expected = GetParam().prompts[i];
    SCOPED_TRACE(expected.action);
    EXPECT_EQ(tip.actionName, expected.action);
    const eng::Sprite* key = Picture(tip);
    ASSERT_NE(key, nullptr) << "shown as a picture";
    EXPECT_EQ(key, &eng::AssetLoader::LoadShared<eng::Sprite>(expected.keyPicture));
    ASSERT_NE(key->texture.get(), nullptr);
    EXPECT_FALSE(tip.extraStringText->text.empty()) << "captioned";

    std::set<const eng::Sprite*> pictures{key};
    for (InputDeviceType family : {InputDeviceType::Xbox, InputDeviceType::PlayStation, InputDeviceType::Switch}) {
      tip.overrideDevice = family;
      tip.RefreshTip();
      const eng::Sprite* pad = Picture(tip);
      ASSERT_NE(pad, nullptr) << static_cast<int>(family);
      ASSERT_NE(pad->texture.get(), nullptr) << pad->name();
      EXPECT_TRUE(pictures.insert(pad).second) << pad->name() << " is another family's or the key's picture";
    }
  }
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

// Leaving the cut hides the row; coming back makes the prompts afresh, one of each.
TEST_P(ShippedLevelPrompts, GoWithTheirCutAndComeBackWithIt) {
  ASSERT_NO_FATAL_FAILURE(EnterTheRowsCut());
  ASSERT_EQ(Shown().size(), GetParam().prompts.size());
  ASSERT_TRUE(StandInCut(GetParam().cut == 0 ? 1 : 0));
  EXPECT_TRUE(Shown().empty());
  ASSERT_TRUE(StandInCut(GetParam().cut));
  const std::vector<InputActionTip*> again = Shown();
  ASSERT_EQ(again.size(), GetParam().prompts.size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i]->actionName, GetParam().prompts[i].action);
    EXPECT_NE(Picture(*again[i]), nullptr) << GetParam().prompts[i].action;
  }
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

// Drawn at the game's window size: the row stands where the cut's camera shows its point, and each glyph's keycap
// shows bright over the dark scene.
TEST_P(ShippedLevelPrompts, AreDrawnWhereTheCameraShowsTheirObject) {
  eng::OffscreenDisplay display(1280, 720);
  eng::RenderSystem::Current().SetBackend(&display.backend());
  eng::Camera::main()->backgroundColor = eng::Color(0.06f, 0.06f, 0.1f, 1.0f);
  ASSERT_NO_FATAL_FAILURE(EnterTheRowsCut());
  const std::filesystem::path file = Shoot("level" + std::to_string(GetParam().level) + "-cut" +
                                           std::to_string(GetParam().cut) + "-prompts.png");
  ASSERT_FALSE(file.empty()) << testing::PrintToString(Errors());
  const testsupport::ScreenshotPixels picture(file);

  const auto* row = Row()->GetComponent<eng::RectTransform>();
  ASSERT_NE(row, nullptr);
  const std::array<eng::Vector3, 4> corners = row->GetWorldCorners();
  const eng::Vector3 standsOn = eng::Camera::main()->WorldToScreenPoint(GetParam().standsOn);
  EXPECT_NEAR((corners[0].x + corners[3].x) / 2, standsOn.x, 2.0f);
  EXPECT_NEAR(corners[0].y, standsOn.y, 2.0f);

  for (const InputActionTip* tip : Shown()) {
    SCOPED_TRACE(tip->actionName);
    const std::array<eng::Vector3, 4> glyph = tip->spriteImg->rectTransform()->GetWorldCorners();
    EXPECT_NEAR(glyph[3].x - glyph[0].x, 48.0f, 0.5f) << "at the glyph's own size";
    // Inside the keycap, clear of the letter in its middle.
    const eng::Vector3 cap(glyph[0].x + 8, (glyph[0].y + glyph[1].y) / 2, 0);
    EXPECT_GT(picture.At(cap).brightness(), 450) << picture.At(cap);
  }
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelPrompts, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<PromptRow>& info) {
                           return "Level" + std::to_string(info.param.level) + info.param.row;
                         });

}  // namespace
}  // namespace leveltest
