// The trail: a ribbon from the moving object back through its recent positions, fading with age.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_system.h"
#include "engine/render/render_test_scene.h"
#include "engine/render/trail_renderer.h"
#include "support/headless_fixture.h"

namespace {

// Moves its object by `step` in every frame update.
class Mover : public eng::Behaviour {
 public:
  eng::Vector2 step{0.1f, 0.0f};

 protected:
  void Update() override {
    transform()->SetPosition(transform()->position() + eng::Vector3(step));
  }
};

class TrailRendererTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    render_test::MakeCamera({0, 0}, 5);  // 10 pixels per unit on 100 x 100
    eng::GameObject* go = eng::GameObject::Create("runner");
    mover = go->AddComponent<Mover>();
    trail = go->AddComponent<eng::TrailRenderer>();
    trail->time = 0.11f;  // with 0.02 s frames, the last 6 recorded points live
    trail->startWidth = 0.4f;
    trail->endWidth = 0.0f;
    trail->startColor = eng::Color(1.0f, 0.5f, 0.0f, 1.0f);
    trail->endColor = eng::Color(1.0f, 0.5f, 0.0f, 0.0f);
    trail->minVertexDistance = 0.01f;
  }
  static eng::DrawList Build() { return render_test::BuildFrame(); }

  Mover* mover = nullptr;
  eng::TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, RibbonStartsAtTheObjectInTheStartColourAndFadesTowardsTheOldestPoint) {
  RunFrames(10);
  EXPECT_EQ(trail->positionCount(), 6);
  EXPECT_NEAR(trail->GetPosition(5).x, 1.0f, 1e-4f) << "the newest point is the object's position";
  EXPECT_NEAR(trail->GetPosition(0).x, 0.5f, 1e-4f);

  const eng::DrawList list = Build();
  ASSERT_EQ(list.commands().size(), 1u);
  const auto& vertices = list.vertices();
  ASSERT_EQ(vertices.size(), 12u) << "two edge vertices per point";
  // The head pair, at the object (x = 1 -> 60 px), spans the start width across the motion.
  const eng::DrawVertex& headTop = vertices[10];
  const eng::DrawVertex& headBottom = vertices[11];
  EXPECT_NEAR(headTop.position.x, 60.0f, 1e-3f);
  EXPECT_NEAR(headTop.position.y - headBottom.position.y, 4.0f, 1e-3f);
  EXPECT_EQ(headTop.color, trail->startColor);
  // The oldest point is 0.1 s old: 10/11 of the way to the end colour and width.
  const eng::DrawVertex& tail = vertices[0];
  EXPECT_NEAR(tail.position.x, 55.0f, 1e-3f);
  EXPECT_NEAR(tail.color.a, 1.0f / 11.0f, 1e-3f);
  EXPECT_NEAR(vertices[0].position.y - vertices[1].position.y, 4.0f / 11.0f, 1e-3f);
  for (std::size_t i = 2; i < vertices.size(); i += 2) {
    EXPECT_GT(vertices[i].color.a, vertices[i - 2].color.a) << "alpha rises towards the object";
  }
}

TEST_F(TrailRendererTest, AStillObjectLetsItsTrailFadeAway) {
  RunFrames(5);
  mover->step = {0, 0};
  RunFrames(1);
  EXPECT_GT(Build().triangleCount(), 0u);
  RunFrames(6);
  EXPECT_LE(trail->positionCount(), 1);
  EXPECT_TRUE(Build().commands().empty());
}

TEST_F(TrailRendererTest, NoPointsAreRecordedWhileNotEmittingOrAfterAClear) {
  trail->emitting = false;
  RunFrames(5);
  EXPECT_EQ(trail->positionCount(), 0);
  EXPECT_TRUE(Build().commands().empty());

  trail->emitting = true;
  RunFrames(5);
  EXPECT_EQ(trail->positionCount(), 5);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  RunFrames(3);
  trail->SetEnabled(false);
  trail->SetEnabled(true);
  EXPECT_EQ(trail->positionCount(), 0) << "enabling starts a fresh trail";
}

// The camera shows x from -5 to 5: a trail wholly beyond it is left out, one reaching into it by its width is drawn.
TEST_F(TrailRendererTest, ATrailIsLeftOutOnlyWhenItsRibbonIsWhollyOutOfView) {
  mover->step = {0, 0.1f};
  struct Case {
    const char* where;
    float x;
    bool drawn;
  };
  for (const Case& c : {Case{"beyond the edge", 5.5f, false}, Case{"its width across the edge", 5.1f, true}}) {
    SCOPED_TRACE(c.where);
    trail->transform()->SetPosition({c.x, 0, 0});
    trail->Clear();
    RunFrames(5);
    EXPECT_EQ(Build().commands().size(), c.drawn ? 1u : 0u);
    eng::DrawList everything;
    trail->AddTo(everything);
    EXPECT_GT(everything.triangleCount(), 0u) << "a list without a camera keeps everything";
  }
}

}  // namespace
