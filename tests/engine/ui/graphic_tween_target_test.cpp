// Graphics as tween targets: a tween animation set in asset data fades an image's alpha or turns its colour.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_asset.h"
#include "engine/tween/tween_animation.h"
#include "support/headless_fixture.h"
#include "ui_test_scene.h"

namespace {

class GraphicTweenTargetTest : public testsupport::HeadlessTest {
 protected:
  // A black image, clear, under a canvas, with a linear one-second tween of the given property on its object.
  eng::Image* Build(const std::string& property, const std::string& to) {
    ui_test::MakeCanvas(800, 600);
    prefab_ = eng::PrefabAsset::Parse(R"({"id": 1, "name": "overlay", "components": [
        {"type": "Image", "color": [0, 0, 0, 0]},
        {"type": "TweenAnimation", "property": ")" + property + R"(", "from": 0, "to": )" + to +
                                          R"(, "duration": 1, "ease": "Linear"}]})",
                                      "overlay.json");
    eng::GameObject* object = eng::Instantiate(*prefab_);
    tween = object->GetComponent<eng::TweenAnimation>();
    return object->GetComponent<eng::Image>();
  }
  std::unique_ptr<eng::PrefabAsset> prefab_;
  eng::TweenAnimation* tween = nullptr;
};

TEST_F(GraphicTweenTargetTest, AlphaTweensTheColoursAlphaOnly) {
  frameTime = 0.25f;
  eng::Image* image = Build("Alpha", "1");
  tween->PlayForward();
  RunFrames(2);
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
  EXPECT_FLOAT_EQ(image->color.r, 0.0f);
  tween->PlayBackwards();
  RunFrames(2);
  EXPECT_FLOAT_EQ(image->color.a, 0.0f);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(GraphicTweenTargetTest, ColorTweensTheWholeColour) {
  frameTime = 0.5f;
  eng::Image* image = Build("Color", "[1, 0.5, 0, 1]");
  tween->PlayForward();
  RunFrames(1);
  EXPECT_FLOAT_EQ(image->color.r, 0.5f);
  EXPECT_FLOAT_EQ(image->color.g, 0.25f);
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
  EXPECT_EQ(image->GetTweenValue(eng::TweenProperty::Alpha).AsFloat(), image->color.a);
}

}  // namespace
