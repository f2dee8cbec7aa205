/*
 * Casts rays through small scenes of colliders and checks what comes back: which colliders are
 * hit, in what order, and with what distance, point, normal and body. Most tests lay the same row
 * of three boxes on the x axis, change one thing about it and cast along the row again, so the
 * expected numbers follow from the boxes' faces. Results go into a buffer shared by the fixture,
 * and each cast overwrites its front, so hits must be checked before the next cast. The last test
 * uses a random field instead and compares casts with each other rather than with known numbers.
 */
#include "engine/physics/physics2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/physics/tilemap.h"
#include "engine/physics/tilemap_collider2d.h"
#include "engine/physics/physics_scene.h"
#include "support/headless_fixture.h"

namespace {

using eng::Physics2D;
using eng::RaycastHit2D;
using eng::Vector2;
using physics_test::MakeDynamicBox;
using physics_test::MakeObject;
using physics_test::MakeStaticBox;

class Raycast2D : public testsupport::HeadlessTest {
 protected:
  // Unit boxes centred at x = 2, 4, 6 on the x axis: a ray along +x from the origin meets them at 1.5, 3.5, 5.5.
  void ThreeBoxes() {
    for (int i = 0; i < 3; ++i) boxes[i] = MakeStaticBox("box" + std::to_string(i), {2.0f + 2.0f * i, 0}, {1, 1});
  }
  // Reads only the first `count` slots, since those beyond may still hold hits of an earlier cast.
  std::vector<std::string> Names(const RaycastHit2D* hits, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(hits[i].collider->name());
    return names;
  }

  // Null until ThreeBoxes has run, so a test must call it before using these.
  eng::BoxCollider2D* boxes[3] = {};
  // Eight slots leave room beyond the three boxes, so a count of 3 shows the ray found no more
  // rather than ran out of room. No capacity above 8 may be passed with it.
  RaycastHit2D hits[8];
};

TEST_F(Raycast2D, ReturnsTheNearestHitsInOrderUpToCapacity) {
  ThreeBoxes();
  const int all = Physics2D::Raycast({0, 0}, {1, 0}, hits, 8);
  ASSERT_EQ(all, 3);
  EXPECT_EQ(Names(hits, all), (std::vector<std::string>{"box0", "box1", "box2"}));
  // Each is a box's centre less half its width: 2 - 0.5, 4 - 0.5, 6 - 0.5.
  const float distances[] = {1.5f, 3.5f, 5.5f};
  for (int i = 0; i < all; ++i) {
    EXPECT_NEAR(hits[i].distance, distances[i], 1e-4f);
    EXPECT_NEAR(hits[i].point.x, distances[i], 1e-4f);
    EXPECT_EQ(hits[i].normal, Vector2(-1, 0));
    EXPECT_FLOAT_EQ(hits[i].fraction, 0.0f) << "an unbounded ray has no fraction";
    EXPECT_EQ(hits[i].transform, boxes[i]->transform());
    // The static boxes have no body to report; the hit's transform is then the collider's own.
    EXPECT_EQ(hits[i].rigidbody, nullptr);
  }

  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, hits, 2), 2);
  EXPECT_EQ(Names(hits, 2), (std::vector<std::string>{"box0", "box1"}));

  // Cast from the far side: the order turns round, and a direction's length does not matter.
  ASSERT_EQ(Physics2D::Raycast({10, 0}, {-7, 0}, hits, 8), 3);
  EXPECT_EQ(Names(hits, 3), (std::vector<std::string>{"box2", "box1", "box0"}));
  // Coming from +x, the ray meets the far face of box2, so the normal turns round with it.
  EXPECT_EQ(hits[0].normal, Vector2(1, 0));

  const RaycastHit2D nearest = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(nearest);
  EXPECT_EQ(nearest.collider, boxes[0]);
}

TEST_F(Raycast2D, DistanceBoundsTheRayAndSetsTheFraction) {
  ThreeBoxes();
  // A length of 5 ends before box2's face at 5.5, which leaves two hits. Fractions are shares of
  // that length: 1.5 / 5 = 0.3 and 3.5 / 5 = 0.7.
  ASSERT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, hits, 8, 5.0f), 2);
  EXPECT_NEAR(hits[0].fraction, 1.5f / 5.0f, 1e-5f);
  EXPECT_NEAR(hits[1].fraction, 3.5f / 5.0f, 1e-5f);
  // Ends 0.1 short of the first face at 1.5.
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, hits, 8, 1.4f), 0);
}

TEST_F(Raycast2D, OneHitPerColliderAtItsNearestFixture) {
  // A row of tile boxes is one collider with a fixture per cell.
  eng::GameObject* tiles = MakeObject("tiles", {1, -0.5f});
  auto* map = tiles->AddComponent<eng::Tilemap>();
  for (int x = 0; x < 4; ++x) map->SetTile({x, 0}, true);
  auto* tileCollider = tiles->AddComponent<eng::TilemapCollider2D>();
  ASSERT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, hits, 8), 1);
  EXPECT_EQ(hits[0].collider, tileCollider);
  EXPECT_NEAR(hits[0].distance, 1.0f, 1e-4f);
  // Proves that the single hit above came from merging: the ray runs along a row of four fixtures
  // but reports their collider once, at the row's near edge, x = 1.
  EXPECT_EQ(tileCollider->fixtureCount(), 4);
}

TEST_F(Raycast2D, HitsTriggersToo) {
  ThreeBoxes();
  boxes[0]->SetIsTrigger(true);
  ASSERT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, hits, 8), 3);
  EXPECT_EQ(hits[0].collider, boxes[0]);
}

TEST_F(Raycast2D, RayStartingInsideAColliderHitsItAtDistanceZero) {
  ThreeBoxes();
  auto* circle = MakeObject("circle", {4, 3})->AddComponent<eng::CircleCollider2D>();
  struct Case {
    const char* name;
    Vector2 origin;
    Vector2 direction;
    eng::Collider2D* inside;
  };
  // box0 spans 1.5 to 2.5 in x, so 2.2 lies inside it whichever way the ray goes.
  const Case cases[] = {
      {"inside a box, going out", {2.2f, 0.1f}, {-1, 0}, boxes[0]},
      {"inside a box, going on", {2.2f, 0.1f}, {1, 0}, boxes[0]},
      {"inside a circle", {4.1f, 3}, {0, -1}, circle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int count = Physics2D::Raycast(c.origin, c.direction, hits, 8);
    ASSERT_GE(count, 1);
    EXPECT_EQ(hits[0].collider, c.inside);
    EXPECT_FLOAT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, c.origin);
    // No surface is crossed at the start, so the hit's normal is the ray's direction reversed.
    EXPECT_EQ(hits[0].normal, -c.direction.normalized());
    // Leaving the collider must not add a second hit: going in -x from 2.2, the ray crosses box0's
    // face at 1.5.
    for (int i = 1; i < count; ++i) EXPECT_NE(hits[i].collider, c.inside) << "one hit per collider";
  }
  // Going on from inside box0 still meets the others.
  EXPECT_EQ(Physics2D::Raycast({2.2f, 0.1f}, {1, 0}, hits, 8), 3);
}

// Rays starting close together share one look-up of what is around them, which must follow the world between casts.
TEST_F(Raycast2D, StartsInsideFollowTheWorldBetweenCasts) {
  // Names the collider holding the start, told by a distance of exactly 0. Something the ray only
  // meets further up also gives "none".
  auto starts = [&](Vector2 origin) {
    const int count = Physics2D::Raycast(origin, {0, 1}, hits, 8, 0.5f);
    return count > 0 && hits[0].distance == 0.0f ? hits[0].collider->name() : std::string("none");
  };
  eng::BoxCollider2D* box = MakeStaticBox("box", {0, 0}, {1, 1});
  EXPECT_EQ(starts({0.1f, 0}), "box");
  EXPECT_EQ(starts({0.7f, 0}), "none") << "a start beside it, in the same area";
  // Spans 0.7 to 0.9, beside the box that ends at 0.5, and close to the starts already asked
  // about, so an answer kept from those casts would miss it.
  eng::BoxCollider2D* other = MakeStaticBox("other", {0.8f, 0}, {0.2f, 0.2f});
  EXPECT_EQ(starts({0.8f, 0}), "other") << "made since the last cast";
  eng::DestroyImmediate(other->gameObject());
  EXPECT_EQ(starts({0.8f, 0}), "none") << "destroyed since the last cast";
  box->transform()->SetPosition(Vector2(0.7f, 0));
  // The move is followed by a frame before casting, unlike the creation, destruction and disabling
  // here, which must show at once. The box then spans 0.2 to 1.2, so -0.3, once inside, is out.
  RunFrames(1);
  EXPECT_EQ(starts({-0.3f, 0}), "none") << "moved away";
  EXPECT_EQ(starts({0.7f, 0}), "box");
  box->SetEnabled(false);
  EXPECT_EQ(starts({0.7f, 0}), "none");
}

TEST_F(Raycast2D, DegenerateRaysFindNothing) {
  ThreeBoxes();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    Vector2 origin;
    Vector2 direction;
    float distance;
    bool logs;
  };
  // The zero direction starts at the middle of box0, so even a start inside a collider gives no
  // hit without a direction. Only NaN input is logged as an error; zero and negative values are
  // quietly empty.
  const Case cases[] = {
      {"zero direction", {2, 0}, {0, 0}, 10.0f, false},
      {"zero distance", {0, 0}, {1, 0}, 0.0f, false},
      {"negative distance", {0, 0}, {1, 0}, -3.0f, false},
      {"NaN origin", {kNaN, 0}, {1, 0}, 10.0f, true},
      {"NaN direction", {0, 0}, {kNaN, 1}, 10.0f, true},
      {"NaN distance", {0, 0}, {1, 0}, kNaN, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears errors logged by the case before, which would otherwise count for this one.
    ClearLogs();
    EXPECT_EQ(Physics2D::Raycast(c.origin, c.direction, hits, 8, c.distance), 0);
    EXPECT_FALSE(Physics2D::Raycast(c.origin, c.direction, c.distance));
    EXPECT_EQ(!Errors().empty(), c.logs);
  }
  // No room, or no buffer at all, gives a count of 0 even though boxes lie ahead.
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, hits, 0), 0);
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, nullptr, 4), 0);
}

TEST_F(Raycast2D, LayerMaskSelectsColliders) {
  ThreeBoxes();
  boxes[0]->gameObject()->SetLayer(2);  // "Ignore Raycast"
  boxes[1]->gameObject()->SetLayer(8);
  // Must come before the cases are built, because GetMask looks the name up there. box2 stays in
  // the default layer.
  eng::LayerMask::SetLayerName(8, "Ground");
  struct Case {
    const char* name;
    int mask;
    std::vector<std::string> hit;
  };
  const std::vector<Case> cases = {
      {"default skips Ignore Raycast", Physics2D::DefaultRaycastLayers, {"box1", "box2"}},
      {"all layers", Physics2D::AllLayers, {"box0", "box1", "box2"}},
      {"named layer", eng::LayerMask::GetMask({"Ground"}), {"box1"}},
      {"two layers", eng::LayerMask::GetMask({"Ground", "Default"}), {"box1", "box2"}},
      {"nothing", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The mask follows the distance in the parameters, so an unbounded length is spelled out to
    // reach it.
    const int count = Physics2D::Raycast({0, 0}, {1, 0}, hits, 8, eng::Mathf::Infinity, c.mask);
    EXPECT_EQ(Names(hits, count), c.hit);
  }
}

TEST_F(Raycast2D, SkipsDisabledCollidersAndSeesNewOnesAtOnce) {
  ThreeBoxes();
  boxes[0]->SetEnabled(false);
  // No frame runs between the change and the cast: disabling a collider, or deactivating its whole
  // object below, must take effect immediately.
  ASSERT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, hits, 8), 2);
  EXPECT_EQ(hits[0].collider, boxes[1]);
  boxes[2]->gameObject()->SetActive(false);
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, hits, 8), 1);

  // Made in this frame, before any physics step.
  auto* fresh = MakeStaticBox("fresh", {1, 0}, {0.5f, 0.5f});
  ASSERT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, hits, 8), 2);
  EXPECT_EQ(hits[0].collider, fresh);
  // Centred at 1 and half a unit wide, its near face is at 1 - 0.25 = 0.75, ahead of box1, the
  // only other one still active.
  EXPECT_NEAR(hits[0].distance, 0.75f, 1e-4f);
}

TEST_F(Raycast2D, ChildColliderOfABodyReportsTheBody) {
  auto* rb = MakeDynamicBox("body", {0, 5}, {1, 1});
  rb->SetGravityScale(0);
  eng::GameObject* arm = eng::GameObject::Create("arm");
  // Passing false keeps the arm's local values as they are, so a local x of 3 under a body at (0,
  // 5) puts it at (3, 5) in the world.
  arm->transform()->SetParent(rb->transform(), false);
  arm->transform()->SetLocalPosition({3, 0, 0});
  arm->transform()->SetLocalScale({2, 1, 1});
  auto* armCollider = arm->AddComponent<eng::BoxCollider2D>();
  // One slot is enough: coming from x = 10, the ray meets the arm before the body's own box.
  ASSERT_EQ(Physics2D::Raycast({10, 5}, {-1, 0}, hits, 1), 1);
  EXPECT_EQ(hits[0].collider, armCollider);
  EXPECT_NEAR(hits[0].point.x, 4.0f, 1e-4f) << "a unit box scaled by 2 in x reaches from 2 to 4";
  EXPECT_EQ(hits[0].rigidbody, rb);
  // For a collider under a body the hit's transform is the body's, not the arm's; the collider
  // field still tells which part was hit.
  EXPECT_EQ(hits[0].transform, rb->transform());
}

}  // namespace

namespace {

// A ray cut short once it has enough hits must return exactly the head of the full list: a random field of boxes,
// tile rows (one collider, many fixtures, found far side first along some rays) and triggers, cast through at every
// capacity.
TEST_F(Raycast2D, FewerSlotsGiveTheHeadOfTheFullList) {
  // A fixed seed, so that a failing ray number can be reproduced.
  std::mt19937 random(77);
  std::uniform_real_distribution<float> coordinate(-10.0f, 10.0f), size(0.2f, 1.5f), unit(-1.0f, 1.0f);
  for (int i = 0; i < 60; ++i) {
    eng::BoxCollider2D* box =
        MakeStaticBox("box" + std::to_string(i), {coordinate(random), coordinate(random)}, {size(random), size(random)});
    if (i % 7 == 0) box->SetIsTrigger(true);
  }
  for (int row = 0; row < 3; ++row) {
    eng::GameObject* tiles = MakeObject("tiles" + std::to_string(row), {-8.0f, -6.0f + 6.0f * row});
    auto* map = tiles->AddComponent<eng::Tilemap>();
    // Rows step by 1, 2 and 3 cells, giving 16, 8 and 6 tiles: one unbroken row and two with gaps
    // that rays can pass through.
    for (int x = 0; x < 16; x += 1 + row) map->SetTile({x, 0}, true);
    tiles->AddComponent<eng::TilemapCollider2D>();
  }
  // The field has 60 boxes and 3 tile rows, 63 colliders with at most one hit each, so 128 slots
  // can't cut the full list short.
  RaycastHit2D all[128];
  for (int ray = 0; ray < 200; ++ray) {
    const Vector2 origin(coordinate(random), coordinate(random));
    const Vector2 direction(unit(random), unit(random));
    // Skips directions too close to zero to give a meaningful ray.
    if (direction.sqrMagnitude() < 1e-4f) continue;
    const int total = Physics2D::Raycast(origin, direction, all, 128, 30.0f);
    for (int capacity = 1; capacity <= 8; ++capacity) {
      RaycastHit2D few[8];
      const int count = Physics2D::Raycast(origin, direction, few, capacity, 30.0f);
      // With 5 hits in all, capacities 1 to 5 must be filled and 6 to 8 must still give 5.
      ASSERT_EQ(count, std::min(capacity, total)) << "ray " << ray;
      for (int i = 0; i < count; ++i) {
        EXPECT_EQ(few[i].collider, all[i].collider) << "ray " << ray << ", capacity " << capacity << ", slot " << i;
        // Compared exactly, not within a tolerance: stopping early may drop hits from the tail but
        // must not alter those kept.
        EXPECT_EQ(few[i].distance, all[i].distance) << "ray " << ray << ", capacity " << capacity << ", slot " << i;
        EXPECT_EQ(few[i].point, all[i].point);
      }
    }
  }
}

}  // namespace
