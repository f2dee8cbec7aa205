// Leaving out what the camera cannot see: the draw list carries the world box the main camera shows, and renderers
// drop only what lies wholly outside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/polygon_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/render_test_scene.h"
#include "support/case_name.h"
#include "support/headless_fixture.h"

namespace {

using render_test::MakeCamera;
using render_test::MakeSpriteObject;

class CameraCullingTest : public testsupport::HeadlessTest {
 protected:
  static eng::DrawList Build() { return render_test::BuildFrame(); }
  static bool Lists(const eng::DrawList& list, const eng::Renderer& renderer) {
    for (const eng::DrawCommand& command : list.commands()) {
      if (command.key.creation == renderer.GetInstanceID()) return true;
    }
    return false;
  }
};

TEST_F(CameraCullingTest, AListCarriesTheCameraViewWidenedALittleAndOnlyWhenBuiltThroughACamera) {
  const eng::Rect far = eng::Rect::MinMaxRect(1000, 1000, 1001, 1001);
  eng::DrawList list;
  EXPECT_FALSE(list.visibleWorld().has_value());
  EXPECT_FALSE(list.OutOfView(far)) << "without a camera nothing is left out";

  // 10 pixels per unit: the view is x from -4 to 6, y from 0.5 to 3.5.
  MakeCamera({1, 2}, 1.5f);
  eng::RenderSystem::Current().BuildDrawList(list, {100, 30});
  ASSERT_TRUE(list.visibleWorld().has_value());
  const eng::Rect box = *list.visibleWorld();
  const float view[4] = {-4, 0.5f, 6, 3.5f};
  const float seen[4] = {box.xMin(), box.yMin(), box.xMax(), box.yMax()};
  for (int side = 0; side < 4; ++side) {
    const float outwards = (side < 2 ? view[side] - seen[side] : seen[side] - view[side]);
    EXPECT_GT(outwards, 0.0f) << "side " << side;
    EXPECT_LT(outwards, 0.5f) << "side " << side;
  }
  EXPECT_TRUE(list.OutOfView(far));
  EXPECT_FALSE(list.OutOfView(eng::Rect::MinMaxRect(5.9f, 3.4f, 50, 50))) << "a box reaching into a corner";
  list.Clear();
  EXPECT_FALSE(list.visibleWorld().has_value()) << "cleared with the rest";
}

struct SpriteCase {
  std::string name;
  eng::Vector2 position;
  eng::Vector2 size;
  float turn;
  bool ellipse;
  bool drawn;
};

void PrintTo(const SpriteCase& c, std::ostream* os) { *os << c.name; }

class SpriteCullingTest : public CameraCullingTest, public testing::WithParamInterface<SpriteCase> {};

// The camera shows x and y from -5 to 5.
TEST_P(SpriteCullingTest, ASpriteIsLeftOutOnlyWhenItsTurnedQuadIsWhollyOutOfView) {
  const SpriteCase& c = GetParam();
  MakeCamera({0, 0}, 5);
  eng::Sprite art("art", c.size);
  if (c.ellipse) art.shape = eng::SpriteShape::Ellipse;
  eng::SpriteRenderer* renderer = MakeSpriteObject("s", art, c.position);
  renderer->transform()->SetEulerAngles({0, 0, c.turn});
  EXPECT_EQ(Lists(Build(), *renderer), c.drawn);

  eng::DrawList everything;
  renderer->AddTo(everything);
  EXPECT_EQ(everything.triangleCount(), c.ellipse ? 48u : 2u) << "a list without a camera keeps everything";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteCullingTest,
    testing::Values(SpriteCase{"Inside", {0, 0}, {1, 1}, 0, false, true},
                    SpriteCase{"AcrossTheRightEdge", {5.3f, 0}, {1, 1}, 0, false, true},
                    SpriteCase{"AcrossTheBottomLeftCorner", {-5.4f, -5.4f}, {1, 1}, 0, true, true},
                    SpriteCase{"WhollyRight", {7, 0}, {1, 1}, 0, false, false},
                    SpriteCase{"FarBelow", {0, -20}, {3, 3}, 0, true, false},
                    // A thin upright bar just right of the view, and the same bar leaning in over the edge.
                    SpriteCase{"UprightBarBesideTheView", {6.2f, 0}, {0.2f, 4}, 0, false, false},
                    SpriteCase{"LeaningBarReachingIn", {6.2f, 0}, {0.2f, 4}, 45, false, true}),
    testsupport::CaseName());

// A ground strip 60 wide from x 0 (a large set, in cells 4 wide from there) whose top steps up and down.
eng::PathsD Ground() {
  eng::PathD top;
  for (int column = 0; column < 120; ++column) {
    const double x = 0.5 * column, height = 2.0 + 0.5 * (column % 5);
    top.push_back({x, height});
    top.push_back({x + 0.5, height});
  }
  eng::PathD outline = {{60, 0}, {60, top.back().y}};
  outline.insert(outline.end(), top.rbegin(), top.rend());
  outline.push_back({0, 0});
  return {outline};
}

struct CellCase {
  std::string name;
  float cameraX;
  // The cells drawn, from the line at `fromX` to the line at `toX`; none when nothing of the ground is seen.
  std::optional<float> fromX, toX;
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class CellCullingTest : public CameraCullingTest, public testing::WithParamInterface<CellCase> {};

// The camera, 10 units wide, slides along the ground: exactly the triangles of the cells it meets are drawn, whole
// and in the order they are drawn when nothing is left out.
TEST_P(CellCullingTest, ALargeSetDrawsTheCellsTheViewMeetsAndNoOthers) {
  const CellCase& c = GetParam();
  eng::Camera* camera = MakeCamera({c.cameraX, 2}, 5);
  auto* renderer = eng::GameObject::Create("ground")->AddComponent<eng::PolygonRenderer>();
  renderer->SetPaths(Ground());
  const eng::DrawList list = Build();

  const eng::CameraView view = camera->View({100, 100});
  std::vector<eng::Vector2> expected;
  for (const eng::Triangle& t : renderer->triangles()) {
    const float minX = std::min({t.a.x, t.b.x, t.c.x}), maxX = std::max({t.a.x, t.b.x, t.c.x});
    if (!c.fromX || minX < *c.fromX - 1e-4f || maxX > *c.toX + 1e-4f) continue;
    for (const eng::Vector2 corner : {t.a, t.b, t.c}) expected.push_back(view.WorldToScreen(corner));
  }
  std::vector<eng::Vector2> drawn;
  for (const std::uint32_t index : list.indices()) drawn.push_back(list.vertices()[index].position);
  EXPECT_EQ(drawn, expected);
  EXPECT_LT(drawn.size(), 3 * renderer->triangles().size()) << "cells out of view are left out";

  eng::DrawList everything;
  renderer->AddTo(everything);
  EXPECT_EQ(everything.triangleCount(), renderer->triangles().size()) << "a list without a camera keeps everything";
}

INSTANTIATE_TEST_SUITE_P(Cases, CellCullingTest,
                         testing::Values(CellCase{"AtTheLeftEndWithTheCellAcrossTheEdgeKept", 0, 0.0f, 8.0f},
                                         CellCase{"AnEdgeJustPastACellLine", 3.1f, 0.0f, 12.0f},
                                         CellCase{"BothEdgesJustPastCellLines", 32.9f, 24.0f, 40.0f},
                                         CellCase{"AtTheRightEnd", 58, 52.0f, 60.0f},
                                         CellCase{"WhollyLeftOfTheGround", -20, std::nullopt, std::nullopt}),
                         testsupport::CaseName());

// A set too small for cells is one piece: drawn whole while any of it may be seen.
TEST_F(CameraCullingTest, ASmallSetIsLeftOutOnlyWhenAllOfItIsOutOfView) {
  MakeCamera({0, 0}, 5);
  auto* renderer = eng::GameObject::Create("frame")->AddComponent<eng::PolygonRenderer>();
  struct Case {
    const char* where;
    double x;
    bool drawn;
  };
  for (const Case& c : {Case{"inside", 0, true}, Case{"across the edge", 6.5, true}, Case{"beyond it", 8, false}}) {
    SCOPED_TRACE(c.where);
    // A 4 x 4 square with a 2 x 2 hole, centred at (x, 0).
    renderer->SetPaths({{{c.x - 2, -2}, {c.x + 2, -2}, {c.x + 2, 2}, {c.x - 2, 2}},
                        {{c.x - 1, -1}, {c.x - 1, 1}, {c.x + 1, 1}, {c.x + 1, -1}}});
    const eng::DrawList list = Build();
    EXPECT_EQ(Lists(list, *renderer), c.drawn);
    EXPECT_EQ(list.triangleCount(), c.drawn ? renderer->triangles().size() : 0u);
  }
}

}  // namespace
