// Rectangles placed by anchors, pivots, anchored positions and size deltas, read back as world corners at once
// (before any frame), after a parent's resize and a screen resize; screen points into rectangles through a UI
// camera.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform_utility.h"
#include "support/headless_fixture.h"
#include "ui_test_scene.h"

namespace {

using eng::Vector2;

struct CornerBox {
  Vector2 min, max;
};

CornerBox Corners(const eng::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return {Vector2(corners[0].x, corners[0].y), Vector2(corners[2].x, corners[2].y)};
}

struct AnchorCase {
  std::string name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  CornerBox inLarge;  // panel of 400 x 300 at (100, 50)
  CornerBox inSmall;  // after the panel shrinks to 200 x 100
};

void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }

class AnchorsAndPivots : public testsupport::HeadlessTest, public testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorsAndPivots, CornersFollowTheParentAtOnce) {
  const AnchorCase& c = GetParam();
  eng::Canvas* canvas = ui_test::MakeCanvas(800, 600);
  eng::RectTransform* panel = ui_test::Place(eng::CreateUIObject("panel", canvas->rectTransform()), {100, 50}, {400, 300});
  eng::RectTransform* child = eng::CreateUIObject("child", panel);
  child->SetAnchorMin(c.anchorMin);
  child->SetAnchorMax(c.anchorMax);
  child->SetPivot(c.pivot);
  child->SetSizeDelta(c.sizeDelta);
  child->SetAnchoredPosition(c.anchoredPosition);

  const auto expect = [&](const CornerBox& want, const char* when) {
    const CornerBox got = Corners(*child);
    EXPECT_EQ(got.min, want.min) << when << ": " << got.min;
    EXPECT_EQ(got.max, want.max) << when << ": " << got.max;
  };
  expect(c.inLarge, "placed");
  panel->SetSizeDelta({200, 100});
  expect(c.inSmall, "parent resized");
  RunFrames(1);
  expect(c.inSmall, "after a frame");
  EXPECT_EQ(child->anchoredPosition(), c.anchoredPosition) << "a resize keeps the anchored position";
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnchorsAndPivots,
    testing::Values(
        AnchorCase{"CentredPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50},
                   {{250, 175}, {350, 225}}, {{150, 75}, {250, 125}}},
        AnchorCase{"StretchedWithInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20},
                   {{110, 60}, {490, 340}}, {{110, 60}, {290, 140}}},
        AnchorCase{"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 40},
                   {{440, 300}, {490, 340}}, {{240, 100}, {290, 140}}},
        AnchorCase{"BottomStrip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30},
                   {{100, 55}, {500, 85}}, {{100, 55}, {300, 85}}},
        AnchorCase{"TopLeftPivotOffCentre", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {60, 20},
                   {{120, 300}, {180, 320}}, {{120, 100}, {180, 120}}},
        AnchorCase{"PivotInsideStretchedColumn", {0.25f, 0}, {0.75f, 1}, {0, 0}, {10, 0}, {0, -100},
                   {{210, 50}, {410, 250}}, {{160, 50}, {260, 50}}}),
    [](const testing::TestParamInfo<AnchorCase>& info) { return info.param.name; });

class RectTransformTest : public testsupport::HeadlessTest {};

// Through a camera, pixels go to world units and back in floats.
void ExpectNearPixel(Vector2 got, Vector2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << got;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << got;
}

TEST_F(RectTransformTest, RootCanvasIsTheScreenAndFollowsItsSize) {
  eng::Canvas* canvas = ui_test::MakeCanvas(800, 600);
  eng::RectTransform* full = eng::CreateUIObject("full", canvas->rectTransform());
  full->SetAnchorMin({0, 0});
  full->SetAnchorMax({1, 1});
  full->SetSizeDelta({0, 0});
  EXPECT_EQ(Corners(*full).min, Vector2(0, 0));
  EXPECT_EQ(Corners(*full).max, Vector2(800, 600));
  eng::Screen::SetSize(1024, 768);
  EXPECT_EQ(Corners(*full).max, Vector2(1024, 768));
}

TEST_F(RectTransformTest, LocalPositionSetFromCodeBecomesTheAnchoredPosition) {
  eng::Canvas* canvas = ui_test::MakeCanvas(800, 600);
  eng::RectTransform* rect = ui_test::Place(eng::CreateUIObject("r", canvas->rectTransform()), {10, 20}, {50, 50});
  // Anchored at the canvas's bottom-left corner, which is (-400, -300) in the canvas's local space.
  rect->transform()->SetLocalPosition({-300, -200, 0});
  EXPECT_EQ(rect->anchoredPosition(), Vector2(100, 100));
  EXPECT_EQ(Corners(*rect).min, Vector2(100, 100));
  eng::Screen::SetSize(1000, 600);
  RunFrames(1);
  EXPECT_EQ(Corners(*rect).min, Vector2(100, 100)) << "it keeps its place against its anchor after a resize";
}

// A UI camera: the canvas stands in front of it, scaled to its view, so world points of UI objects and of the
// world both reach the screen through the camera.
TEST_F(RectTransformTest, ScreenPointsReachLocalPointsThroughTheUICamera) {
  eng::Canvas* canvas = ui_test::MakeCanvas(800, 600);
  eng::GameObject* eye = eng::GameObject::Create("camera");
  eye->transform()->SetPosition({5, 3, -10});
  auto* camera = eye->AddComponent<eng::Camera>();
  camera->orthographicSize = 5;
  canvas->worldCamera = camera;
  eng::RectTransform* rect = ui_test::Place(eng::CreateUIObject("r", canvas->rectTransform()), {100, 50}, {200, 100});

  const auto corners = rect->GetWorldCorners();
  ExpectNearPixel(eng::RectTransformUtility::WorldToScreenPoint(camera, corners[0]), Vector2(100, 50));
  ExpectNearPixel(eng::RectTransformUtility::WorldToScreenPoint(camera, corners[2]), Vector2(300, 150));
  EXPECT_NEAR(corners[2].x - corners[0].x, 200 * 10.0f / 600.0f, 1e-4f) << "in world units";

  Vector2 local;
  ASSERT_TRUE(eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {150, 100}, camera, local));
  ExpectNearPixel(local, Vector2(50, 50));
  EXPECT_TRUE(eng::RectTransformUtility::RectangleContainsScreenPoint(*rect, {299, 149}, camera));
  EXPECT_FALSE(eng::RectTransformUtility::RectangleContainsScreenPoint(*rect, {301, 149}, camera));

  // An element placed over a world object, as a marker following it would be.
  const Vector2 screen = eng::RectTransformUtility::WorldToScreenPoint(camera, {7, 4, 0});
  eng::RectTransform* marker = eng::CreateUIObject("marker", canvas->rectTransform());
  ASSERT_TRUE(eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvas->rectTransform(), screen, camera,
                                                                            local));
  marker->SetLocalPosition({local.x, local.y, 0});
  ExpectNearPixel(eng::RectTransformUtility::WorldToScreenPoint(camera, marker->transform()->position()), screen);

  // The camera moves: the canvas follows it in the next layout pass.
  eye->transform()->SetPosition({-20, 0, -10});
  RunFrames(1);
  ExpectNearPixel(eng::RectTransformUtility::WorldToScreenPoint(camera, rect->GetWorldCorners()[0]), Vector2(100, 50));
}

}  // namespace
