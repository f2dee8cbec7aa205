// Placing a floating rectangle beside another, keeping rectangles on screen, and scrolling a list to an item, on an
// 800 x 600 screen-space canvas (no UI camera: world units are screen pixels).
#include "ui/ui_util.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/transform.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/ui/scroll_rect.h"
#include "support/headless_fixture.h"
#include "../engine/ui/ui_test_scene.h"

namespace {

using eng::Vector2;
using GameLib::UIUtil;

class UIPlacement : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    canvas = ui_test::MakeCanvas(800, 600);
  }
  // A rectangle of `size` whose pivot is at `pivotAt` (screen pixels).
  eng::RectTransform* MakeRect(const std::string& name, Vector2 pivotAt, Vector2 size, Vector2 pivot) {
    // The pivot is set after placing: the pivot point stays at pivotAt and the rectangle shifts
    // around it. With a pivot of {0, 0}, pivotAt is thus the bottom-left corner.
    eng::RectTransform* rect = ui_test::Place(eng::CreateUIObject(name, canvas->rectTransform()), pivotAt, size);
    rect->SetPivot(pivot);
    return rect;
  }
  // The world position of a rectangle is that of its pivot, not of its centre or a corner, so
  // expected values depend on the pivot in force.
  static Vector2 PositionOf(const eng::RectTransform& rect) {
    const eng::Vector3 at = rect.transform()->position();
    return Vector2(at.x, at.y);
  }
  eng::Canvas* canvas = nullptr;
};

// Compares to a thousandth of a pixel, since the positions come out of float arithmetic; `what`
// names the quantity in a failure.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// Empty braces for both overrides leave the choice of pivot and side to SetNearPos.
struct NearCase {
  std::string name;
  Vector2 mainCentre;  // main is 100 x 50, pivot at its centre
  Vector2 overridePivot;
  Vector2 overrideAxis;
  Vector2 pivot;     // subRect's pivot afterwards
  Vector2 position;  // where subRect's pivot ends up
};

void PrintTo(const NearCase& c, std::ostream* os) { *os << c.name; }

class SetNearPosTable : public UIPlacement, public testing::WithParamInterface<NearCase> {};

TEST_P(SetNearPosTable, PlacesTheSubRectangleByPivotOrAxis) {
  const NearCase& c = GetParam();
  eng::RectTransform* main = MakeRect("main", c.mainCentre, {100, 50}, {0.5f, 0.5f});
  // The sub rectangle (120 x 80) starts with its pivot at (300, 300).
  eng::RectTransform* sub = MakeRect("sub", {300, 300}, {120, 80}, {0.5f, 0.5f});
  UIUtil::SetNearPos(*main, *sub, c.overridePivot, c.overrideAxis, true);
  ExpectNear(sub->pivot(), c.pivot, "pivot");
  ExpectNear(PositionOf(*sub), c.position, "position");
}

// With main centred at (200, 150) it spans 150 to 250 across and 125 to 175 up. Without overrides
// the half of the screen holding main decides: lower left gives pivot (0, 0) at main's
// bottom-right corner (250, 125). A centre exactly on 400 or 300 counts as right or upper. A
// diagonal axis picks the corner at centre plus axis times half the size, so (1, 1) gives (200 +
// 50, 150 + 25) = (250, 175). A non-diagonal axis leaves the starting (300, 300).
INSTANTIATE_TEST_SUITE_P(
    Table, SetNearPosTable,
    testing::Values(
        NearCase{"LowerLeftOpensUpRight", {200, 150}, {}, {}, {0, 0}, {250, 125}},
        NearCase{"UpperRightOpensDownLeft", {600, 450}, {}, {}, {1, 1}, {550, 475}},
        NearCase{"HalfWidthCountsAsRight", {400, 150}, {}, {}, {1, 0}, {350, 125}},
        NearCase{"HalfHeightCountsAsUpper", {200, 300}, {}, {}, {0, 1}, {250, 325}},
        NearCase{"OtherPivotGoesToMainsPosition", {200, 150}, {0.5f, 0.5f}, {}, {0.5f, 0.5f}, {200, 150}},
        NearCase{"AxisUpRight", {200, 150}, {0, 0}, {1, 1}, {0, 0}, {250, 175}},
        NearCase{"AxisDownLeft", {200, 150}, {1, 1}, {-1, -1}, {1, 1}, {150, 125}},
        NearCase{"AxisUpLeft", {200, 150}, {1, 0}, {-1, 1}, {1, 0}, {150, 175}},
        NearCase{"AxisDownRight", {200, 150}, {0, 1}, {1, -1}, {0, 1}, {250, 125}},
        NearCase{"OtherAxisLeavesThePosition", {200, 150}, {0, 0}, {1, 0}, {0, 0}, {300, 300}}),
    [](const testing::TestParamInfo<NearCase>& info) { return info.param.name; });

TEST_F(UIPlacement, SetNearPosKeepsTheSubRectangleOnScreen) {
  eng::RectTransform* main = MakeRect("main", {750, 100}, {100, 50}, {0.5f, 0.5f});
  eng::RectTransform* sub = MakeRect("sub", {300, 300}, {120, 80}, {0.5f, 0.5f});
  // Hung by its top-left from main's bottom-right corner (800, 75) it would stick out 120 right and 5 down.
  UIUtil::SetNearPos(*main, *sub, {0, 1}, {1, -1}, true);
  // The shifts undo the overhang exactly: 800 - 120 = 680 across and 75 + 5 = 80 up.
  ExpectNear(PositionOf(*sub), {680, 80}, "moved back by its overhang on both axes");

  // An axis that is no diagonal keeps the position but still sets the pivot and moves onto the screen.
  eng::RectTransform* edge = MakeRect("edge", {790, 300}, {120, 80}, {0.5f, 0.5f});
  // With its pivot on the left edge and its position still (790, 300), the rectangle spans 790 to
  // 910. That is 110 too far right, so it moves to 680, while its height from 260 to 340 already
  // fits.
  UIUtil::SetNearPos(*main, *edge, {0, 0.5f}, {2, 0}, true);
  ExpectNear(edge->pivot(), {0, 0.5f}, "pivot");
  ExpectNear(PositionOf(*edge), {680, 300}, "position");
}

struct ScreenCase {
  std::string name;
  Vector2 bottomLeft;  // of a 100 x 100 rectangle
  Vector2 expected;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class MoveToScreenTable : public UIPlacement, public testing::WithParamInterface<ScreenCase> {};

TEST_P(MoveToScreenTable, MovesBackByTheOverhang) {
  // With the pivot at the bottom left, the position read back is that corner, so the table can
  // give corners directly.
  eng::RectTransform* rect = MakeRect("rect", GetParam().bottomLeft, {100, 100}, {0, 0});
  UIUtil::MoveToScreen(*rect);
  ExpectNear(PositionOf(*rect), GetParam().expected, "bottom-left corner");
}

// A 100 x 100 rectangle fits while its corner lies within 0 to 700 across and 0 to 500 up, both
// ends included. The axes are corrected separately: from (-20, 550) the left overhang of 20 and
// the top overhang of 50 give (0, 500).
INSTANTIATE_TEST_SUITE_P(Table, MoveToScreenTable,
                         testing::Values(ScreenCase{"Inside", {100, 100}, {100, 100}},
                                         ScreenCase{"TouchingTheEdgesIsInside", {700, 500}, {700, 500}},
                                         ScreenCase{"ThirtyPastTheRight", {730, 200}, {700, 200}},
                                         ScreenCase{"PastTheBottom", {300, -45}, {300, 0}},
                                         ScreenCase{"PastTheLeftAndTop", {-20, 550}, {0, 500}},
                                         ScreenCase{"PastTheRightAndBottom", {760, -10}, {700, 0}}),
                         [](const testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

struct ScrollCase {
  std::string name;
  int index;
  // A normalized scroll position: 1 shows the top of the list and 0 the bottom.
  float target;
};

void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

// The target is plain arithmetic on the four arguments, so these cases need neither canvas nor
// engine fixture.
class SmoothScrollTargets : public testing::TestWithParam<ScrollCase> {};

// Ten items of 100 in a 400-high view: four visible, two in half a view.
TEST_P(SmoothScrollTargets, TopForTheFirstHalfViewBottomForTheLast) {
  EXPECT_FLOAT_EQ(UIUtil::SmoothScrollTarget(GetParam().index, 400.0f, 10, 100.0f), GetParam().target);
}

// Six of the ten items lie outside the view, so the position drops by 1/6 per item once two are
// passed: index 3 gives 1 - 1/6 and index 5 gives 1 - 3/6 = 0.5. Index 8 reaches 1 - 6/6 = 0, and
// index 9 stays at 0 and does not go below it.
INSTANTIATE_TEST_SUITE_P(Table, SmoothScrollTargets,
                         testing::Values(ScrollCase{"First", 0, 1.0f}, ScrollCase{"LastOfTheFirstHalfView", 2, 1.0f},
                                         ScrollCase{"Third", 3, 1.0f - 1.0f / 6.0f}, ScrollCase{"Middle", 5, 0.5f},
                                         ScrollCase{"FirstOfTheLastHalfView", 8, 0.0f},
                                         ScrollCase{"Last", 9, 0.0f}),
                         [](const testing::TestParamInfo<ScrollCase>& info) { return info.param.name; });

TEST_F(UIPlacement, SmoothScrollToWaitsThenEasesTheListToTheItem) {
  eng::Image* view = ui_test::MakeImage("view", canvas->rectTransform(), {100, 100}, {300, 400});
  auto* scroll = view->gameObject()->AddComponent<eng::ScrollRect>();
  eng::RectTransform* content = eng::CreateUIObject("content", view->rectTransform());
  // Both anchors lie on the view's top edge and the pivot is at the top, so the content hangs down
  // from there and an anchored y of 0 shows the first item.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  // The width follows the view through the stretched anchors, while the height is fixed at 1000,
  // matching ten items of 100.
  content->SetSizeDelta({0, 1000});
  for (int i = 0; i < 10; ++i) eng::CreateUIObject("item " + std::to_string(i), content);
  scroll->content = content;

  UIUtil::SmoothScrollTo(5, *scroll, *content, 100.0f);
  RunFrames(15);  // the 0.3 s delay
  // Still at the top: the list must not move while the delay lasts.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  RunFrames(38);
  const float halfWay = scroll->verticalNormalizedPosition();
  // The exact value here depends on the easing curve, so the test asks only that the list is on
  // its way between start and target.
  EXPECT_GT(halfWay, 0.5f);
  EXPECT_LT(halfWay, 1.0f);
  RunFrames(40);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
  // The content is 1000 high in a view of 400, which leaves 600 to scroll. At position 0.5 it has
  // moved up by half of that, 300.
  EXPECT_NEAR(content->anchoredPosition().y, 300.0f, 0.01f);
}

TEST_F(UIPlacement, WorldPointsFollowTheCollidersTransform) {
  eng::GameObject* shape = eng::GameObject::Create("shape");
  shape->transform()->SetPosition({10, 20, 5});
  shape->transform()->SetLocalScale({2, 2, 1});
  auto* collider = shape->AddComponent<eng::PolygonCollider2D>();
  // Local points, which the scale of 2 and the move to (10, 20) turn into world points. The
  // shape's z of 5 has no place in the two-dimensional results.
  collider->SetPoints({{0, 0}, {1, 0}, {0, 1}});
  const std::vector<Vector2> points = UIUtil::WorldPoints(*collider);
  ASSERT_EQ(points.size(), 3u);
  // The local point (1, 0) becomes (1 * 2 + 10, 0 * 2 + 20) = (12, 20).
  ExpectNear(points[1], {12, 20}, "second point");
  const eng::PathD path = UIUtil::WorldPointsPath(*collider);
  ASSERT_EQ(path.size(), 3u);
  // The path form gives the same points in double precision: (0, 1) becomes (10, 1 * 2 + 20) =
  // (10, 22).
  EXPECT_DOUBLE_EQ(path[2].x, 10.0);
  EXPECT_DOUBLE_EQ(path[2].y, 22.0);
}

}  // namespace
