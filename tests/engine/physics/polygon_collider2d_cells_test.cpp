// Large polygon colliders are cut into cells and patched where their paths change; bodies feel the pieces as one.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "engine/core/math/mathf.h"
#include "engine/physics/physics_geometry.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/physics_world2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "support/headless_fixture.h"

namespace {

using eng::PolygonCollider2D;
using eng::Vector2;
using physics_test::MakeObject;
using Path = std::vector<Vector2>;

// A strip of ground 60 wide with steps of 0.5: the outline of a tile map, about 240 vertices.
Path Ground(std::mt19937& random) {
  std::bernoulli_distribution up(0.5);
  Path top;
  int height = 4;
  for (int column = 0; column < 120; ++column) {
    top.emplace_back(0.5f * column, 0.5f * height);
    top.emplace_back(0.5f * (column + 1), 0.5f * height);
    height = height == 2 ? 3 : height == 8 ? 7 : height + (up(random) ? 1 : -1);
  }
  Path outline = {{60, 0}, {60, top.back().y}};
  outline.insert(outline.end(), top.rbegin(), top.rend());
  outline.emplace_back(0, 0);
  return outline;
}

// The ground with a notch bitten out of its top at x (the way the light cuts it: a new run of vertices).
Path Bitten(const Path& ground, float x, float width) {
  Path bitten;
  for (const Vector2& p : ground) {
    if (p.y > 0.5f && p.x > x && p.x < x + width) {
      bitten.emplace_back(p.x, 0.5f);
    } else {
      bitten.push_back(p);
    }
  }
  return bitten;
}

std::vector<b2Fixture*> FixturesOf(const PolygonCollider2D& collider) {
  std::vector<b2Fixture*> fixtures;
  for (const b2Body* body = eng::PhysicsWorld2D::Current().box2d().GetBodyList(); body; body = body->GetNext()) {
    for (b2Fixture* f = const_cast<b2Body*>(body)->GetFixtureList(); f; f = f->GetNext()) {
      if (f->GetUserData().pointer == reinterpret_cast<uintptr_t>(&collider)) fixtures.push_back(f);
    }
  }
  return fixtures;
}

// What a fixture is, in its body's frame: its polygon's points in Box2D's order, its radius, and how it collides.
using FixtureKey = std::vector<float>;
std::vector<FixtureKey> ShapesOf(const PolygonCollider2D& collider) {
  std::vector<FixtureKey> shapes;
  for (const b2Fixture* f : FixturesOf(collider)) {
    const auto* polygon = dynamic_cast<const b2PolygonShape*>(f->GetShape());
    if (polygon == nullptr) {
      ADD_FAILURE() << "a fixture that is not a polygon";
      continue;
    }
    const b2Filter& filter = f->GetFilterData();
    FixtureKey key = {polygon->m_radius, f->GetDensity(), f->GetFriction(), f->GetRestitution(),
                      f->IsSensor() ? 1.0f : 0.0f, static_cast<float>(filter.categoryBits),
                      static_cast<float>(filter.maskBits), static_cast<float>(filter.groupIndex)};
    for (int i = 0; i < polygon->m_count; ++i) {
      key.push_back(polygon->m_vertices[i].x);
      key.push_back(polygon->m_vertices[i].y);
    }
    shapes.push_back(std::move(key));
  }
  std::sort(shapes.begin(), shapes.end());
  return shapes;
}

class PolygonColliderCellsTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    if (!eng::physics_geometry::Available()) GTEST_SKIP() << "the geometry service is not built in";
  }

  PolygonCollider2D* Collider(const char* name, Vector2 at, const std::vector<Path>& paths) {
    auto* collider = MakeObject(name, at)->AddComponent<PolygonCollider2D>();
    collider->SetPathCount(static_cast<int>(paths.size()));
    for (std::size_t i = 0; i < paths.size(); ++i) collider->SetPath(static_cast<int>(i), paths[i]);
    return collider;
  }

  // Point by point over the ground, away from its own edges: the patched collider holds what a new one holds.
  void ExpectSameShape(const PolygonCollider2D& patched, Vector2 patchedAt, const PolygonCollider2D& fresh,
                       Vector2 freshAt) {
    RunFrames(1);
    int inside = 0;
    for (float x = 0.13f; x < 60.0f; x += 0.25f) {
      for (float y = 0.13f; y < 4.5f; y += 0.25f) {
        const bool in = patched.OverlapPoint(Vector2(x, y) + patchedAt);
        inside += in ? 1 : 0;
        ASSERT_EQ(in, fresh.OverlapPoint(Vector2(x, y) + freshAt)) << "at " << x << ", " << y;
      }
    }
    EXPECT_GT(inside, 0);
  }
};

TEST_F(PolygonColliderCellsTest, AChangeRebuildsOnlyTheFixturesNearIt) {
  std::mt19937 random(3);
  const Path ground = Ground(random);
  auto* collider = Collider("ground", {0, 0}, {ground});
  RunFrames(1);
  // Marked by hand: a fixture made anew has the collider's friction (Box2D may reuse a destroyed one's address).
  constexpr float kMark = 0.125f;
  const std::vector<b2Fixture*> before = FixturesOf(*collider);
  ASSERT_EQ(before.size(), static_cast<std::size_t>(collider->fixtureCount()));
  for (b2Fixture* f : before) f->SetFriction(kMark);

  collider->SetPath(0, Bitten(ground, 30.2f, 2.0f));
  RunFrames(1);
  const std::vector<b2Fixture*> after = FixturesOf(*collider);
  EXPECT_EQ(after.size(), static_cast<std::size_t>(collider->fixtureCount()));
  std::size_t kept = 0;
  for (const b2Fixture* f : after) kept += f->GetFriction() == kMark ? 1 : 0;
  EXPECT_GT(kept, before.size() * 3 / 4) << "fixtures away from the bite stay";
  EXPECT_LT(kept, after.size()) << "fixtures at the bite are new";
  for (const b2Fixture* f : after) {
    if (f->GetFriction() == kMark) continue;
    const b2AABB& box = f->GetAABB(0);
    EXPECT_GT(box.upperBound.x, 22.0f) << "a new fixture far from the bite";
    EXPECT_LT(box.lowerBound.x, 40.0f) << "a new fixture far from the bite";
  }

  auto* fresh = Collider("fresh", {0, 20}, {Bitten(ground, 30.2f, 2.0f)});
  ExpectSameShape(*collider, {0, 0}, *fresh, {0, 20});
}

// Bites at random places and widths, each from the last: after every patch the collider holds exactly the fixtures a
// collider built anew from the same paths holds, shape for shape.
TEST_F(PolygonColliderCellsTest, APatchMakesTheFixturesOfAFullBuild) {
  for (unsigned seed : {21u, 22u, 23u}) {
    std::mt19937 random(seed);
    const Path ground = Ground(random);
    auto* collider = Collider("ground", {0, 0}, {ground});
    collider->SetSharedMaterial(eng::PhysicsMaterial2D{0.25f, 0.5f});
    RunFrames(1);
    std::uniform_real_distribution<float> where(0.0f, 56.0f), width(0.2f, 5.0f);
    Path current = ground;
    std::uint64_t made = collider->fixturesMade();
    for (int step = 0; step < 8; ++step) {
      current = Bitten(step % 3 == 0 ? ground : current, where(random), width(random));
      collider->SetPath(0, current);
      auto* fresh = Collider("fresh", {0, 30}, {current});
      fresh->SetSharedMaterial(eng::PhysicsMaterial2D{0.25f, 0.5f});
      RunFrames(1);
      const std::vector<FixtureKey> patched = ShapesOf(*collider);
      ASSERT_EQ(patched, ShapesOf(*fresh)) << "seed " << seed << ", step " << step;
      ASSERT_EQ(static_cast<std::size_t>(collider->fixtureCount()), patched.size());
      EXPECT_LT(collider->fixturesMade() - made, patched.size() / 2) << "most fixtures are kept: seed " << seed;
      made = collider->fixturesMade();
      eng::DestroyImmediate(fresh->gameObject());
    }
    eng::DestroyImmediate(collider->gameObject());
  }
}

// A box resting on the ground while the ground is bitten elsewhere keeps its very contacts: the pieces under it keep
// their fixtures, so Box2D never ends and begins the contact, and no callback tells of one.
TEST_F(PolygonColliderCellsTest, ABodyOnPiecesThatStayKeepsItsContacts) {
  std::mt19937 random(7);
  const Path ground = Ground(random);
  auto* collider = Collider("ground", {0, 0}, {ground});
  float top = 0.0f;  // the ground's height under the box, from the outline's top run
  for (const Vector2& p : ground) {
    if (p.x >= 10.0f && p.x <= 10.5f) top = std::max(top, p.y);
  }
  eng::Rigidbody2D* box = physics_test::MakeDynamicBox("box", {10.25f, top + 0.2f}, {0.4f, 0.4f});
  auto* recorder = box->gameObject()->AddComponent<physics_test::ContactRecorder>();
  RunFrames(40);  // settled
  ASSERT_EQ(recorder->Count("CollisionEnter"), 1);
  constexpr float kMark = 0.625f;
  for (b2Fixture* f : FixturesOf(*collider)) f->SetFriction(kMark);
  b2Body* body = eng::PhysicsWorld2D::Current().box2d().GetBodyList();
  while (body != nullptr && body->GetUserData().pointer != reinterpret_cast<uintptr_t>(box)) body = body->GetNext();
  ASSERT_NE(body, nullptr);
  auto touching = [body] {
    std::vector<const b2Contact*> contacts;
    for (const b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
      if (edge->contact->IsTouching()) contacts.push_back(edge->contact);
    }
    return contacts;
  };
  const std::vector<const b2Contact*> before = touching();
  ASSERT_FALSE(before.empty());

  std::uniform_real_distribution<float> where(25.0f, 55.0f);
  for (int step = 0; step < 10; ++step) {
    collider->SetPath(0, Bitten(ground, where(random), 2.0f));
    RunFrames(1);
    ASSERT_EQ(touching(), before) << "step " << step;
    for (const b2Contact* contact : before) {
      const b2Fixture* piece =
          contact->GetFixtureA()->GetBody() == body ? contact->GetFixtureB() : contact->GetFixtureA();
      EXPECT_EQ(piece->GetFriction(), kMark) << "the piece under the box was remade, step " << step;
    }
  }
  EXPECT_EQ(recorder->Count("CollisionEnter"), 1);
  EXPECT_EQ(recorder->Count("CollisionExit"), 0);
}

TEST_F(PolygonColliderCellsTest, PatchesInARowMatchAFreshBuild) {
  std::mt19937 random(11);
  const Path ground = Ground(random);
  auto* collider = Collider("ground", {0, 0}, {ground});
  RunFrames(1);
  std::uniform_real_distribution<float> where(0.0f, 56.0f), width(0.3f, 4.0f);
  Path current = ground;
  for (int step = 0; step < 12; ++step) {
    current = Bitten(step % 4 == 0 ? ground : current, where(random), width(random));
    if (step == 6) {
      // A second path (a ledge over the ground), then gone again: whole paths come and go.
      collider->SetPathCount(2);
      collider->SetPath(1, {{10, 5}, {20, 5}, {20, 6}, {10, 6}});
    }
    if (step == 8) collider->SetPathCount(1);
    collider->SetPath(0, current);
    RunFrames(1);
  }
  std::vector<Path> paths;
  for (int i = 0; i < collider->pathCount(); ++i) paths.push_back(collider->GetPath(i));
  ExpectSameShape(*collider, {0, 0}, *Collider("fresh", {0, 20}, paths), {0, 20});
}

// The collider compares only the paths written since its last cut, against what they were then: however the paths are
// written (shifted along the list, dropped and added again, replaced all at once, written and written back), a patch
// holds the fixtures a collider built anew from the same paths holds.
TEST_F(PolygonColliderCellsTest, EveryKindOfWritePatchesToTheFixturesOfAFullBuild) {
  std::mt19937 random(17);
  const Path ground = Ground(random);
  const Path ledge = {{10, 9}, {20, 9}, {20, 10}, {10, 10}};
  const Path shelf = {{40, 9}, {44, 9}, {44, 11}, {40, 11}};
  auto* collider = Collider("ground", {0, 0}, {ground, ledge});
  RunFrames(1);
  const Vector2 far(std::numeric_limits<float>::infinity(), 0.0f);
  struct Step {
    const char* name;
    std::function<void(PolygonCollider2D&)> write;
    bool keepsEveryFixture = false;
  };
  const std::vector<Step> steps = {
      {"a path added in front shifts the others along",
       [&](PolygonCollider2D& c) {
         c.SetPathCount(3);
         c.SetPath(0, shelf);
         c.SetPath(1, Bitten(ground, 12.3f, 2.0f));
         c.SetPath(2, ledge);
       }},
      {"dropped and added again with another shape",
       [&](PolygonCollider2D& c) {
         c.SetPathCount(2);
         c.SetPathCount(3);
         c.SetPath(2, {{22, 9}, {26, 9}, {26, 10}});
       }},
      {"written and written back", [&](PolygonCollider2D& c) {
         const Path was = c.GetPath(1);
         c.SetPath(1, Bitten(ground, 5.0f, 3.0f));
         c.SetPath(1, was);
       }, true},
      {"a point that is not finite leaves its path out",
       [&](PolygonCollider2D& c) { c.SetPath(2, {{22, 9}, {26, 9}, far}); }},
      {"and the path comes back once it is finite",
       [&](PolygonCollider2D& c) { c.SetPath(2, {{22, 9}, {26, 9}, {26, 10}}); }},
      {"all paths replaced by one", [&](PolygonCollider2D& c) { c.SetPoints(Bitten(ground, 50.4f, 2.5f)); }},
      {"one path grown into two", [&](PolygonCollider2D& c) {
         c.SetPathCount(2);
         c.SetPath(1, ledge);
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const std::uint64_t made = collider->fixturesMade();
    step.write(*collider);
    std::vector<Path> paths;
    for (int i = 0; i < collider->pathCount(); ++i) paths.push_back(collider->GetPath(i));
    auto* fresh = Collider("fresh", {0, 0}, paths);
    RunFrames(1);
    ASSERT_EQ(ShapesOf(*collider), ShapesOf(*fresh));
    if (step.keepsEveryFixture) {
      EXPECT_EQ(collider->fixturesMade(), made);
    }
    eng::DestroyImmediate(fresh->gameObject());
  }
}

TEST_F(PolygonColliderCellsTest, OffsetTriggerAndReenableApplyToEveryCell) {
  std::mt19937 random(5);
  const Path ground = Ground(random);
  auto* collider = Collider("ground", {0, 0}, {ground});
  RunFrames(1);
  collider->SetPath(0, Bitten(ground, 10.0f, 3.0f));
  collider->SetOffset({0, 10});  // with a change in the same frame
  collider->SetIsTrigger(true);
  ExpectSameShape(*collider, {0, 10}, *Collider("fresh", {0, 10}, {Bitten(ground, 10.0f, 3.0f)}), {0, 10});
  for (const b2Fixture* f : FixturesOf(*collider)) EXPECT_TRUE(f->IsSensor());

  collider->SetEnabled(false);
  RunFrames(1);
  EXPECT_EQ(collider->fixtureCount(), 0);
  collider->SetPath(0, Bitten(ground, 40.0f, 3.0f));
  collider->SetEnabled(true);
  ExpectSameShape(*collider, {0, 10}, *Collider("fresh2", {0, 10}, {Bitten(ground, 40.0f, 3.0f)}), {0, 10});
}

}  // namespace

namespace {

TEST_F(PolygonColliderCellsTest, PiecesThatComeOutTheSameKeepTheirFixtures) {
  const Path left = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  auto* collider = Collider("pair", {0, 0}, {left, {{3, 0}, {4, 0}, {4, 1}, {3, 1}}});
  RunFrames(1);
  ASSERT_EQ(collider->fixtureCount(), 2);
  constexpr float kMark = 0.375f;
  for (b2Fixture* f : FixturesOf(*collider)) f->SetFriction(kMark);

  collider->SetPath(1, {{3, 0}, {5, 0}, {5, 2}, {3, 2}});
  RunFrames(1);
  const std::vector<b2Fixture*> after = FixturesOf(*collider);
  ASSERT_EQ(after.size(), 2u);
  int kept = 0;
  for (const b2Fixture* f : after) {
    if (f->GetFriction() == kMark) {
      ++kept;
      EXPECT_LT(f->GetAABB(0).upperBound.x, 1.5f) << "the square left as it was";
    }
  }
  EXPECT_EQ(kept, 1);
  EXPECT_TRUE(collider->OverlapPoint({4.5f, 1.5f}));
  EXPECT_FALSE(collider->OverlapPoint({2.0f, 0.5f}));

  collider->SetPathCount(0);  // all gone
  RunFrames(1);
  EXPECT_EQ(collider->fixtureCount(), 0);
  EXPECT_TRUE(FixturesOf(*collider).empty());
  collider->SetPoints(left);
  RunFrames(1);
  EXPECT_EQ(collider->fixtureCount(), 1);
  EXPECT_TRUE(collider->OverlapPoint({0.5f, 0.5f}));
}

}  // namespace

namespace {

// Ground 60 long falling at 0.2 per unit run, its top sampled evenly in floats: many points give many cells, few
// one cell; either way the pieces meet along the top.
Path SlopeGround(int topPoints) {
  Path outline = {{0, -14}, {60, -14}};
  for (int i = topPoints - 1; i >= 0; --i) {
    const float x = 60.0f * static_cast<float>(i) / static_cast<float>(topPoints - 1);
    outline.emplace_back(x, -0.2f * x);
  }
  return outline;
}

TEST_F(PolygonColliderCellsTest, ABoxSlidesDownAcrossThePiecesWithoutCatching) {
  const Vector2 downhill = Vector2(1.0f, -0.2f).normalized();
  const float slopeDegrees = std::atan2(-0.2f, 1.0f) * eng::Mathf::Rad2Deg;
  float height = 0.0f;
  for (int points : {20, 201}) {
    for (float start : {1.0f, 1.1f, 1.2f, 1.3f}) {
      const Vector2 at(0.0f, height += 20.0f);
      Collider("ground", at, {SlopeGround(points)});
      // Resting on the slope, turned with it, with nothing to hold it back.
      const Vector2 centre = at + Vector2(start, -0.2f * start) + Vector2(-downhill.y, downhill.x) * 0.5f;
      eng::Rigidbody2D* box = physics_test::MakeDynamicBox("box", centre, {1.0f, 1.0f});
      box->transform()->SetEulerAngles({0.0f, 0.0f, slopeDegrees});
      box->gameObject()->GetComponent<eng::BoxCollider2D>()->SetSharedMaterial(eng::PhysicsMaterial2D{0.0f, 0.0f});
      box->SetVelocity(downhill * 8.0f);
      float speed = 0.0f;
      for (int step = 0; step < 150; ++step) {
        RunFrames(1);
        const float now = Vector2::Dot(box->velocity(), downhill);
        if (step < 10) {  // it settles into Box2D's slop first
          speed = now;
          continue;
        }
        ASSERT_LT(std::abs(box->angularVelocity()), 1.0f) << points << " points, from " << start << ", step " << step;
        ASSERT_GT(now, speed - 1e-3f) << "it slows down: " << points << " points, from " << start << ", step " << step;
        speed = now;
      }
    }
  }
}

}  // namespace
