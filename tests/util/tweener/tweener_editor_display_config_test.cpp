/*
 * Checks that the editor icon for an easing kind is a readable copy of the texture behind the
 * sprite at that kind's index, and that the lookup gives null where there is no such texture. The
 * fixture writes a small set of assets and a config that refers to them by address.
 */
#include "util/tweener/tweener_editor_display_config.h"

#include <gtest/gtest.h>

#include "engine/scene/asset_test_fixture.h"
#include "util/util_types.h"

namespace GameLib::Tweener {
namespace {

// Two sprites but three icons: the kind is checked against the sprites it reads.
class EaseIcons : public scenetest::AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    RegisterUtilTypes();
    // Width and height differ, so a copy that swaps them is noticed.
    WriteAsset("textures/red.json", R"({"$type": "Texture2D", "width": 2, "height": 3, "fill": [1, 0, 0, 1]})");
    WriteAsset("sprites/linear.json", R"({"$type": "Sprite", "texture": "textures/red"})");
    WriteAsset("sprites/plain.json", R"({"$type": "Sprite"})");
    WriteCatalog({{"textures/red", "textures/red.json"},
                  {"sprites/linear", "sprites/linear.json"},
                  {"sprites/plain", "sprites/plain.json"}});
    WriteAsset("Resources/TweenerEditorDisplayConfig.json",
               R"({"$type": "TweenerEditorDisplayConfig", "sprites": ["sprites/linear", "sprites/plain"],
                   "easeIconSprites": ["sprites/linear", "sprites/plain", "sprites/plain"]})");
  }
};

TEST_F(EaseIcons, CopiesTheTextureOfTheKindsSprite) {
  const auto texture = TweenerEditorDisplayConfig::GetEaseText(EaseTweenerType::Linear);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 2);
  EXPECT_EQ(texture->height(), 3);
  // The far corner of the 2 by 3 picture, which is right only if the copy covers its full size.
  EXPECT_EQ(texture->GetPixel(1, 2), eng::Color(1, 0, 0, 1));
  EXPECT_FALSE(texture->hasPendingChanges());
}

// Index 1 has a sprite without a texture, index 2 has only an icon entry, and −1 lies before the
// list. Each is an ordinary null answer, so no error may be logged.
TEST_F(EaseIcons, GivesNothingOutsideTheSpritesOrWithoutATexture) {
  EXPECT_EQ(TweenerEditorDisplayConfig::GetEaseText(EaseTweenerType::ExpoEaseOut), nullptr);  // no texture
  EXPECT_EQ(TweenerEditorDisplayConfig::GetEaseText(EaseTweenerType::ExpoEaseIn), nullptr);   // beyond the sprites
  EXPECT_EQ(TweenerEditorDisplayConfig::GetEaseText(static_cast<EaseTweenerType>(-1)), nullptr);
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace GameLib::Tweener
