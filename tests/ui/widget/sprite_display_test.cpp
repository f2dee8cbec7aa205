// A SpriteDisplay loading sprites by address: hidden while loading, one load kept at a time, and what a released
// load or an empty address leaves.
#include "ui/widget/sprite_display.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/scene/asset_test_fixture.h"

namespace {

// The two sprites differ in width, 1 and 2, so a test can tell by size which one is shown.
class SpriteDisplayLoads : public scenetest::AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    WriteAsset("sprites/a.json", R"({"$type": "Sprite", "size": [1, 1]})");
    WriteAsset("sprites/b.json", R"({"$type": "Sprite", "size": [2, 1]})");
    // Maps the addresses given to SetPath to the files written above.
    WriteCatalog({{"sprites/a", "sprites/a.json"}, {"sprites/b", "sprites/b.json"}});
    eng::GameObject* object = eng::GameObject::Create("icon");
    // The image is added first, so it is already there when the display looks for one on its own
    // object.
    image = object->AddComponent<eng::Image>();
    display = object->AddComponent<GameLib::UI::SpriteDisplay>();
  }
  eng::Image* image = nullptr;
  GameLib::UI::SpriteDisplay* display = nullptr;
};

TEST_F(SpriteDisplayLoads, ShowsTheSpriteOnceLoadedAndReleasesTheLoadBeforeTheNext) {
  EXPECT_EQ(display->img.get(), image) << "the image on its own object";
  EXPECT_FALSE(image->enabled()) << "no sprite, so hidden";
  display->SetPath("sprites/a");
  // One frame is enough for the load to complete.
  RunFrames(1);
  ASSERT_NE(display->GetSprite(), nullptr);
  EXPECT_EQ(display->GetSprite()->size, eng::Vector2(1, 1));
  EXPECT_TRUE(image->enabled());

  // The copied handle shows what becomes of the first load after the display has moved on to
  // another.
  const eng::AssetHandle<eng::Sprite> first = display->handle;
  display->SetPath("sprites/b");
  // No frame has run since SetPath, so the old load is released and the image hidden within that
  // call.
  EXPECT_FALSE(first.IsValid());
  EXPECT_FALSE(image->enabled()) << "hidden while loading";
  RunFrames(1);
  EXPECT_EQ(display->GetSprite()->size, eng::Vector2(2, 1));
  EXPECT_EQ(display->path, "sprites/b");

  const eng::AssetHandle<eng::Sprite> second = display->handle;
  eng::DestroyImmediate(display->gameObject());
  EXPECT_FALSE(second.IsValid()) << "released with the display";
}

TEST_F(SpriteDisplayLoads, ALoadReleasedBeforeItCompletesLeavesNoSprite) {
  display->SetPath("sprites/a");
  // The release comes before the frame in which the load would complete, so the sprite must not
  // turn up afterwards.
  display->ReleaseSprite();
  RunFrames(1);
  EXPECT_EQ(display->GetSprite(), nullptr);
  EXPECT_FALSE(image->enabled());
}

TEST_F(SpriteDisplayLoads, AnEmptyAddressOnlyHidesWithAutoHide) {
  // Makes the image visible without any sprite, so that the next steps can show whether an empty
  // address hides it.
  display->SetSprite(nullptr);
  EXPECT_TRUE(image->enabled()) << "SetSprite shows the image";
  // With autoHide off, an empty address leaves the image as it was.
  display->SetPath("");
  EXPECT_TRUE(image->enabled());
  display->autoHide = true;
  // The same call hides the image once autoHide is on.
  display->SetPath("");
  EXPECT_FALSE(image->enabled());
  EXPECT_EQ(display->path, "");
}

}  // namespace
