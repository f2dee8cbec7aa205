// Filled polygons with holes: drawn from triangles that are only rebuilt when the paths really change.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/polygon_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/render_test_scene.h"
#include "support/headless_fixture.h"

namespace {

class PolygonRendererTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    render_test::MakeCamera({0, 0}, 5);
    renderer = eng::GameObject::Create("polygon")->AddComponent<eng::PolygonRenderer>();
  }
  static eng::DrawList Build() { return render_test::BuildFrame(); }
  // Screen area covered by the list's triangles, in square pixels.
  static double Area(const eng::DrawList& list) {
    double area = 0;
    for (std::size_t i = 0; i + 2 < list.indices().size(); i += 3) {
      const eng::Vector2 a = list.vertices()[list.indices()[i]].position;
      const eng::Vector2 b = list.vertices()[list.indices()[i + 1]].position;
      const eng::Vector2 c = list.vertices()[list.indices()[i + 2]].position;
      area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
  }
  static bool Covers(const eng::DrawList& list, eng::Vector2 p) {
    for (std::size_t i = 0; i + 2 < list.indices().size(); i += 3) {
      const eng::Vector2 a = list.vertices()[list.indices()[i]].position;
      const eng::Vector2 b = list.vertices()[list.indices()[i + 1]].position;
      const eng::Vector2 c = list.vertices()[list.indices()[i + 2]].position;
      const auto side = [&](eng::Vector2 u, eng::Vector2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
      const float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
      if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
    }
    return false;
  }

  eng::PolygonRenderer* renderer = nullptr;
  // A 4 x 4 square around the origin with a 2 x 2 hole wound the other way.
  const eng::PathsD framed{{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
};

TEST_F(PolygonRendererTest, HolesStayOpenAndTheRingIsFilled) {
  renderer->SetPaths(framed);
  const eng::DrawList list = Build();
  EXPECT_NEAR(Area(list), (16.0 - 4.0) * 100.0, 1e-2);  // 10 pixels per unit
  EXPECT_FALSE(Covers(list, {50, 50})) << "the hole's centre";
  EXPECT_TRUE(Covers(list, {35, 50})) << "inside the ring";
  EXPECT_FALSE(Covers(list, {25, 50})) << "outside the square";
}

TEST_F(PolygonRendererTest, TrianglesAreRebuiltOnlyWhenThePathsChange) {
  renderer->SetPaths(framed);
  Build();
  Build();
  EXPECT_EQ(renderer->triangulationCount(), 1u) << "drawing again reuses the triangles";
  renderer->SetPaths(eng::PathsD(framed));
  Build();
  EXPECT_EQ(renderer->triangulationCount(), 1u) << "equal data changes nothing";
  eng::PathsD moved = framed;
  moved[0][0].x = -3;
  renderer->SetPaths(moved);
  EXPECT_EQ(renderer->triangulationCount(), 1u) << "not before it is drawn";
  Build();
  EXPECT_EQ(renderer->triangulationCount(), 2u);
  renderer->SetPaths({});
  EXPECT_TRUE(Build().commands().empty());
}

TEST_F(PolygonRendererTest, ColourAndBlendComeFromTheRendererAndItsMaterial) {
  eng::Material light;
  light.color = eng::Color(1.0f, 0.8f, 0.5f, 0.5f);
  light.blendMode = eng::BlendMode::Additive;
  renderer->color = eng::Color(0.5f, 1.0f, 1.0f, 1.0f);
  renderer->sharedMaterial = &light;
  renderer->SetPaths(framed);
  const eng::DrawList list = Build();
  ASSERT_EQ(list.commands().size(), 1u);
  EXPECT_EQ(list.commands()[0].blend, eng::BlendMode::Additive);
  for (const auto& v : list.vertices()) EXPECT_EQ(v.color, eng::Color(0.5f, 0.8f, 0.5f, 0.5f));
}

// Overlapping squares: an opaque fill may draw them overlapping, since that shows the same pixels; a translucent
// one would show the overlap darker, so it gets their union, and a change between the two lays the triangles out
// again.
TEST_F(PolygonRendererTest, OnlyAnOpaqueFillDrawsOverlappingPathsOverlapping) {
  const eng::PathsD overlapping{{{-2, -2}, {1, -2}, {1, 1}, {-2, 1}}, {{-1, -1}, {2, -1}, {2, 2}, {-1, 2}}};
  const double unionArea = (9.0 + 9.0 - 4.0) * 100.0;  // 10 pixels per unit
  renderer->SetPaths(overlapping);
  EXPECT_NEAR(Area(Build()), 2 * 9.0 * 100.0, 1e-2) << "opaque: each square whole";
  renderer->color.a = 0.5f;
  EXPECT_NEAR(Area(Build()), unionArea, 1e-2) << "translucent: once over";
  EXPECT_EQ(renderer->triangulationCount(), 2u);
  renderer->color.a = 1.0f;
  eng::Material additive;
  additive.blendMode = eng::BlendMode::Additive;
  renderer->sharedMaterial = &additive;
  EXPECT_NEAR(Area(Build()), unionArea, 1e-2) << "added up: once over";
  renderer->sharedMaterial = nullptr;
  EXPECT_NEAR(Area(Build()), 2 * 9.0 * 100.0, 1e-2);
  EXPECT_TRUE(Covers(Build(), {45, 45}));
}

// A ground strip 60 wide whose top steps up and down (about 240 points), with a notch bitten out at `bite`.
eng::PathsD Ground(double bite) {
  eng::PathD top;
  for (int column = 0; column < 120; ++column) {
    const double x = 0.5 * column;
    double height = 2.0 + 0.5 * (column % 5);
    if (x >= bite && x < bite + 3.0) height = 0.5;
    top.push_back({x, height});
    top.push_back({x + 0.5, height});
  }
  eng::PathD outline = {{60, 0}, {60, top.back().y}};
  outline.insert(outline.end(), top.rbegin(), top.rend());
  outline.push_back({0, 0});
  return {outline, {{10, 0.2}, {10, 0.4}, {50, 0.4}, {50, 0.2}}};  // and a long thin hole along the bottom
}

bool Inside(const std::vector<eng::Triangle>& triangles, eng::Vector2 p) {
  for (const eng::Triangle& t : triangles) {
    const auto side = [&](eng::Vector2 u, eng::Vector2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
    const float s1 = side(t.a, t.b), s2 = side(t.b, t.c), s3 = side(t.c, t.a);
    if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
  }
  return false;
}

// Large sets are triangulated cell by cell, and a change redoes only what it reaches: the result must still be
// what a fresh triangulation of the same paths covers.
TEST_F(PolygonRendererTest, ALargeSetChangedInPlacesCoversWhatAFreshOneCovers) {
  auto* fresh = eng::GameObject::Create("fresh")->AddComponent<eng::PolygonRenderer>();
  for (const double bite : {-10.0, 20.0, 21.5, 40.0, 5.0}) {
    renderer->SetPaths(Ground(bite));
    fresh->SetPaths(Ground(bite));
    const std::vector<eng::Triangle>& patched = renderer->triangles();
    const std::vector<eng::Triangle> whole = eng::Triangulate(Ground(bite));
    double area = 0, expected = 0;
    for (const eng::Triangle& t : patched) area += std::fabs((t.b.x - t.a.x) * (t.c.y - t.a.y) - (t.c.x - t.a.x) * (t.b.y - t.a.y)) / 2;
    for (const eng::Triangle& t : whole) expected += std::fabs((t.b.x - t.a.x) * (t.c.y - t.a.y) - (t.c.x - t.a.x) * (t.b.y - t.a.y)) / 2;
    EXPECT_NEAR(area, expected, 1e-3) << "bite at " << bite;
    for (float x = 0.13f; x < 60.0f; x += 0.37f) {
      for (float y = 0.05f; y < 4.5f; y += 0.1f) {
        ASSERT_EQ(Inside(patched, {x, y}), Inside(whole, {x, y})) << "bite at " << bite << ", at " << x << ", " << y;
      }
    }
    EXPECT_EQ(Inside(fresh->triangles(), {30.0f, 0.3f}), false) << "the hole stays open";
  }
  EXPECT_EQ(renderer->triangulationCount(), 5u);
}

// A change redoes only the separate groups of paths it changed, in the cells it reaches; the rest keep their
// triangles, and the whole still covers what a fresh triangulation covers.
TEST_F(PolygonRendererTest, AChangeRetriangulatesOnlyTheGroupsItChanged) {
  // Two small squares above the ground, in one cell of the grid (4 units from the set's lower left, 0, 0).
  const auto scene = [](double firstX) {
    eng::PathsD paths = Ground(-10);
    paths.push_back({{firstX, 9}, {firstX + 0.5, 9}, {firstX + 0.5, 9.5}, {firstX, 9.5}});
    paths.push_back({{10.5, 9}, {11, 9}, {11, 9.5}, {10.5, 9.5}});
    return paths;
  };
  renderer->SetPaths(scene(9.0));
  renderer->triangles();
  const std::uint64_t before = renderer->pieceTriangulationCount();
  renderer->SetPaths(scene(9.2));
  const std::vector<eng::Triangle>& patched = renderer->triangles();
  EXPECT_EQ(renderer->pieceTriangulationCount(), before + 1) << "the moved square alone, not its neighbour";

  const std::vector<eng::Triangle> whole = eng::Triangulate(scene(9.2));
  for (float x = 0.13f; x < 60.0f; x += 0.37f) {
    for (float y = 0.05f; y < 10.0f; y += 0.1f) {
      ASSERT_EQ(Inside(patched, {x, y}), Inside(whole, {x, y})) << "at " << x << ", " << y;
    }
  }
  EXPECT_TRUE(Inside(patched, {9.65f, 9.25f}));
  EXPECT_FALSE(Inside(patched, {9.1f, 9.25f})) << "where the square was";
  EXPECT_TRUE(Inside(patched, {10.75f, 9.25f})) << "the neighbour, kept";
}

// Several changes in one frame, far apart or in neighbouring cells, each redo only what they reach, and the whole
// still covers what a fresh triangulation covers.
TEST_F(PolygonRendererTest, SeveralChangesAtOnceCoverWhatAFreshOneCovers) {
  // Squares above the ground at the given x, each 0.5 wide, in the grid's row from y 8 to 12.
  const auto scene = [](double bite, std::vector<double> squares) {
    eng::PathsD paths = Ground(bite);
    for (const double x : squares) paths.push_back({{x, 9}, {x + 0.5, 9}, {x + 0.5, 9.5}, {x, 9.5}});
    return paths;
  };
  struct Step {
    const char* what;
    double bite;
    std::vector<double> squares;
    std::optional<std::uint64_t> pieces;  // triangulated for the step, where it is known
  };
  // Cells are 4 wide from x 0; the square at 23.8 lies across the line at 24.
  const Step steps[] = {
      {"as laid out", -10, {1, 17, 20.5, 23.8, 24.5, 45}, std::nullopt},
      {"two far apart moved", -10, {1.2, 17, 20.5, 23.8, 24.5, 45.3}, 2},
      {"two in neighbouring cells moved", -10, {1.2, 17.1, 20.7, 23.8, 24.5, 45.3}, 2},
      {"one across a cell line and its neighbour moved", -10, {1.2, 17.1, 20.7, 23.9, 24.6, 45.3}, 3},
      {"one moved into the next cell", -10, {1.2, 17.1, 20.7, 23.9, 24.6, 48.6}, 1},
      {"the ground bitten and a square moved", 20, {1.2, 17.1, 20.7, 23.9, 24.6, 49}, std::nullopt},
      {"a square added and one removed", 20, {1.2, 17.1, 20.7, 23.9, 24.6, 55}, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const std::uint64_t before = renderer->pieceTriangulationCount();
    renderer->SetPaths(scene(step.bite, step.squares));
    const std::vector<eng::Triangle>& patched = renderer->triangles();
    if (step.pieces) {
      EXPECT_EQ(renderer->pieceTriangulationCount() - before, *step.pieces);
    }
    const std::vector<eng::Triangle> whole = eng::Triangulate(scene(step.bite, step.squares));
    for (float x = 0.13f; x < 60.0f; x += 0.37f) {
      for (float y = 0.05f; y < 10.0f; y += 0.1f) {
        ASSERT_EQ(Inside(patched, {x, y}), Inside(whole, {x, y})) << "at " << x << ", " << y;
      }
    }
  }
}

// Paths written more than once between two triangulations are compared with what was last triangulated, not with
// the write before: a square moved and then left alone is still redone. The draw list gets every triangle.
TEST_F(PolygonRendererTest, WritesBetweenTriangulationsAreComparedWithTheLastTriangulated) {
  const auto scene = [](double first, double second) {
    eng::PathsD paths = Ground(-10);
    for (const double x : {first, second}) paths.push_back({{x, 9}, {x + 0.5, 9}, {x + 0.5, 9.5}, {x, 9.5}});
    return paths;
  };
  renderer->SetPaths(scene(1, 45));
  renderer->triangles();
  renderer->SetPaths(scene(1.6, 45));
  renderer->SetPaths(scene(1.6, 45.6));
  const std::vector<eng::Triangle>& patched = renderer->triangles();
  EXPECT_FALSE(Inside(patched, {1.25f, 9.25f})) << "where the first square was";
  EXPECT_TRUE(Inside(patched, {1.85f, 9.25f}));
  EXPECT_FALSE(Inside(patched, {45.25f, 9.25f})) << "where the second square was";
  EXPECT_TRUE(Inside(patched, {45.85f, 9.25f}));
  eng::DrawList list;
  renderer->AddTo(list);
  EXPECT_EQ(list.triangleCount(), patched.size());
}

// A path with a point that is not a number is left out, in a large set as in a small one, and the rest is drawn.
TEST_F(PolygonRendererTest, APathThatIsNotANumberLeavesTheRestDrawn) {
  const double nan = std::nan("");
  for (const bool large : {false, true}) {
    SCOPED_TRACE(large ? "large" : "small");
    eng::PathsD paths = large ? Ground(20) : framed;
    const std::vector<eng::Triangle> expected = eng::Triangulate(paths);
    paths.insert(paths.begin() + 1, {{nan, 1}, {2, nan}, {3, 3}});
    paths.push_back({{1, 1}, {nan, 2}, {2, 2}});
    renderer->SetPaths(paths);
    const std::vector<eng::Triangle>& drawn = renderer->triangles();
    for (float x = -2.5f; x < 60.0f; x += 0.37f) {
      for (float y = -2.5f; y < 4.5f; y += 0.1f) {
        ASSERT_EQ(Inside(drawn, {x, y}), Inside(expected, {x, y})) << "at " << x << ", " << y;
      }
    }
  }
}

// A strip of three rays fanning up from the origin: starts 1 unit out, ends 3 units out.
TEST_F(PolygonRendererTest, RayStripsAreDrawnAsStripsAndTheGeneralPathsAfterThemAsBefore) {
  const eng::PathsD strip{{{1, 0}, {0.7071, 0.7071}, {0, 1}, {0, 3}, {2.1213, 2.1213}, {3, 0}}};
  renderer->SetPaths(strip, eng::PathShape::RayStrips);
  EXPECT_EQ(renderer->triangles().size(), 4u) << "two quads, two triangles each";
  const double stripArea = Area(Build());
  renderer->SetPaths(strip);
  EXPECT_NEAR(Area(Build()), stripArea, 1e-2);
  EXPECT_EQ(renderer->triangulationCount(), 2u) << "the same paths of another shape are triangulated again";

  renderer->SetPaths(strip, eng::PathShape::RayStrips);
  renderer->SetPaths(framed);
  const eng::DrawList list = Build();
  EXPECT_NEAR(Area(list), (16.0 - 4.0) * 100.0, 1e-2);
  EXPECT_FALSE(Covers(list, {50, 50})) << "the hole's centre";
}

}  // namespace
