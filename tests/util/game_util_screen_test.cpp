/*
 * Checks the screen and hierarchy helpers against a screen fixed at 800 by 600. Points on an edge
 * count as inside, and clamping moves a point onto the nearest edge. For DestroyAllChildren, each
 * child carries a Marker that writes its name to a shared list when destroyed, which reveals both
 * the order and the moment of destruction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "support/headless_fixture.h"
#include "util/game_screen.h"
#include "util/game_util.h"

namespace {

using eng::GameObject;
using eng::Ref;
using eng::Vector2;
using GameLib::GameUtil;

// Filled by Marker in order of destruction. It is shared between tests, so SetUp clears it.
std::vector<std::string> destroyed;

class Marker : public eng::Behaviour {
 protected:
  void OnDestroy() override { destroyed.push_back(gameObject()->name()); }
};

class GameUtilScreen : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    eng::Screen::SetSize(800, 600);
    destroyed.clear();
  }

  // Children are attached in order, so child0 is the first sibling and the names in the destroyed
  // list show the direction of the walk.
  eng::Transform* ParentWithChildren(int count) {
    auto* parent = GameObject::Create("parent");
    for (int i = 0; i < count; ++i) {
      auto* child = GameObject::Create("child" + std::to_string(i));
      child->AddComponent<Marker>();
      child->transform()->SetParent(parent->transform());
    }
    return parent->transform();
  }
};

TEST_F(GameUtilScreen, ScreenSizeReadsAsWidthThenHeight) {
  EXPECT_EQ(GameLib::GameScreen::width(), 800.0f);
  EXPECT_EQ(GameLib::GameScreen::height(), 600.0f);
  EXPECT_TRUE(GameUtil::GetGameScreen().ExactlyEquals({800, 600}));
}

TEST_F(GameUtilScreen, IsInScreenCountsEdgesInside) {
  struct Case {
    Vector2 point;
    bool inside;
  };
  // A point 0.01 beyond each of the four edges is tried, so a missing or swapped bound would fail
  // its own case.
  const std::vector<Case> cases = {
      {{0, 0}, true},        {{800, 600}, true},    {{400, 300}, true},     {{-0.01f, 10}, false},
      {{800.01f, 10}, false}, {{10, -0.01f}, false}, {{10, 600.01f}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(GameUtil::IsInScreen(c.point), c.inside) << c.point;
}

TEST_F(GameUtilScreen, ClampsIntoRectanglesAndTheScreen) {
  const eng::Rect rect(10, 20, 30, 40);  // x in [10, 40], y in [20, 60]
  struct Case {
    Vector2 point, expected;
  };
  // Each axis is clamped on its own: for (5, 65), x rises to 10 while y drops to 60. The last
  // point is a corner and stays put.
  const std::vector<Case> cases = {
      {{0, 0}, {10, 20}}, {{50, 70}, {40, 60}}, {{25, 30}, {25, 30}}, {{5, 65}, {10, 60}}, {{40, 20}, {40, 20}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(GameUtil::ClampVector2InsideRect(c.point, rect).ExactlyEquals(c.expected)) << c.point;
  }
  EXPECT_TRUE(GameUtil::ClampPointInsideScreen({-5, 700}).ExactlyEquals({0, 600}));
  EXPECT_TRUE(GameUtil::ClampPointInsideScreen({900, 3}).ExactlyEquals({800, 3}));
}

TEST_F(GameUtilScreen, DestroyAllChildrenAtOnceLastChildFirst) {
  eng::Transform* parent = ParentWithChildren(3);
  GameUtil::DestroyAllChildren(parent, true);
  EXPECT_EQ(parent->childCount(), 0);
  // Destroying at once shrinks the child list during the walk; starting at the end keeps the
  // indexes of the remaining children valid.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"child2", "child1", "child0"}));
}

TEST_F(GameUtilScreen, DestroyAllChildrenDeferredWaitsForTheEndOfTheFrame) {
  eng::Transform* parent = ParentWithChildren(2);
  Ref<GameObject> first(parent->GetChild(0)->gameObject());
  GameUtil::DestroyAllChildren(parent, false);
  EXPECT_TRUE(first);
  // Until the frame ends the children are alive and still attached, so code that counts them right
  // after the call sees the old number.
  EXPECT_EQ(parent->childCount(), 2);
  RunFrames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(parent->childCount(), 0);
  // The order is last child first here too, even though the destruction itself comes later.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"child1", "child0"}));
}

TEST_F(GameUtilScreen, ColorStringWrapsInAColourTag) {
  // The colour goes into the tag exactly as given, with its hash sign.
  EXPECT_EQ(GameUtil::ColorString("hp", "#ff0000"), "<color=#ff0000>hp</color>");
}

}  // namespace
