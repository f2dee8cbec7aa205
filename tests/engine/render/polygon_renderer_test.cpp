// Filled polygons with holes: drawn from triangles that are only rebuilt when the paths really change.
#include <gtest/gtest.h>

#include <cmath>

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
  eng::DrawList Build() {
    eng::DrawList list;
    eng::RenderSystem::Current().BuildDrawList(list, {100, 100});
    return list;
  }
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

}  // namespace
