// Short rays are answered from fixtures gathered per area, long ones by Box2D's tree: both must give what a plain
// b2World::RayCast over everything gives.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/composite_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/physics_world2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/tilemap.h"
#include "engine/physics/tilemap_collider2d.h"
#include "support/headless_fixture.h"

namespace {

using eng::Collider2D;
using eng::Physics2D;
using eng::RaycastHit2D;
using eng::Vector2;
using physics_test::MakeObject;

struct Expected {
  const Collider2D* collider;
  float distance;
  Vector2 point;
};

// Every fixture along the whole segment, and every one holding its start, kept per collider at its nearest.
class Reference : public b2RayCastCallback, public b2QueryCallback {
 public:
  std::vector<Expected> Cast(const b2World& world, Vector2 origin, Vector2 direction, float length) {
    nearest_.clear();
    origin_ = b2Vec2(origin.x, origin.y);
    length_ = length;
    b2AABB probe;
    probe.lowerBound = origin_ - b2Vec2(1e-4f, 1e-4f);
    probe.upperBound = origin_ + b2Vec2(1e-4f, 1e-4f);
    world.QueryAABB(this, probe);
    const Vector2 unit = direction.normalized();
    const Vector2 end = origin + unit * length;
    world.RayCast(this, origin_, b2Vec2(end.x, end.y));
    std::vector<Expected> hits;
    for (const auto& [collider, hit] : nearest_) hits.push_back(hit);
    std::sort(hits.begin(), hits.end(), [](const Expected& a, const Expected& b) {
      if (a.distance != b.distance) return a.distance < b.distance;
      return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    return hits;
  }

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float fraction) override {
    Keep(fixture, fraction * length_, Vector2(point.x, point.y));
    return 1.0f;
  }
  bool ReportFixture(b2Fixture* fixture) override {
    if (fixture->TestPoint(origin_)) Keep(fixture, 0.0f, Vector2(origin_.x, origin_.y));
    return true;
  }

 private:
  void Keep(b2Fixture* fixture, float distance, Vector2 point) {
    const auto* collider = reinterpret_cast<const Collider2D*>(fixture->GetUserData().pointer);
    if (!collider->isActiveAndEnabled() || collider->gameObject()->layer() == 2) return;
    const auto found = nearest_.find(collider);
    if (found == nearest_.end() || distance < found->second.distance) nearest_[collider] = {collider, distance, point};
  }

  b2Vec2 origin_;
  float length_ = 0;
  std::map<const Collider2D*, Expected> nearest_;
};

class RaycastReference : public testsupport::HeadlessTest {
 protected:
  // Rotated boxes, circles, star polygons, a tile map's outline (two-sided edges), triggers and a layer rays skip.
  void BuildField(std::mt19937& random) {
    std::uniform_real_distribution<float> at(-15.0f, 15.0f), size(0.1f, 2.5f), turn(0.0f, 90.0f);
    for (int i = 0; i < 120; ++i) {
      eng::GameObject* object = MakeObject("box" + std::to_string(i), {at(random), at(random)});
      object->transform()->SetEulerAngles({0, 0, turn(random)});
      auto* box = object->AddComponent<eng::BoxCollider2D>();
      box->SetSize({size(random), size(random)});
      if (i % 9 == 0) box->SetIsTrigger(true);
      if (i % 13 == 0) object->SetLayer(2);
    }
    for (int i = 0; i < 30; ++i) {
      auto* circle = MakeObject("circle" + std::to_string(i), {at(random), at(random)})->AddComponent<eng::CircleCollider2D>();
      circle->SetRadius(size(random) * 0.5f);
    }
    for (int i = 0; i < 10; ++i) {
      std::vector<Vector2> star;
      for (int k = 0; k < 12; ++k) {
        const float angle = 6.2831853f * static_cast<float>(k) / 12.0f;
        const float r = (k % 2 == 0 ? 1.5f : 0.6f) * size(random);
        star.emplace_back(r * std::cos(angle), r * std::sin(angle));
      }
      MakeObject("star" + std::to_string(i), {at(random), at(random)})->AddComponent<eng::PolygonCollider2D>()->SetPoints(star);
    }
    // A ground in the way of most rays: one collider of many fixtures (large paths are cut into cells), so that a
    // ray meets many fixtures of a collider and only its nearest hit counts.
    std::vector<Vector2> comb{{-14.0f, -4.0f}};
    for (int tooth = 0; tooth < 40; ++tooth) {
      const float x = -14.0f + 0.7f * static_cast<float>(tooth);
      comb.insert(comb.end(), {{x, -1.0f + 0.1f * static_cast<float>(tooth % 7)}, {x + 0.35f, -1.0f}, {x + 0.35f, -3.0f},
                               {x + 0.7f, -3.0f}});
    }
    comb.emplace_back(14.0f, -4.0f);
    MakeObject("comb", {0, 0})->AddComponent<eng::PolygonCollider2D>()->SetPoints(comb);
    eng::GameObject* tiles = MakeObject("tiles", {-12, -14});
    auto* map = tiles->AddComponent<eng::Tilemap>();
    for (int x = 0; x < 24; ++x) {
      for (int y = 0; y < 1 + x % 3; ++y) map->SetTile({x, y}, true);
    }
    tiles->AddComponent<eng::TilemapCollider2D>()->SetUsedByComposite(true);
    tiles->AddComponent<eng::CompositeCollider2D>();
  }
};

// Whether the hits are the reference's nearest ten, in order; a failure says which.
bool SameHits(const std::vector<Expected>& expected, const RaycastHit2D* hits, int count, const std::string& ray) {
  EXPECT_EQ(count, static_cast<int>(std::min<std::size_t>(expected.size(), 10))) << ray;
  if (count != static_cast<int>(std::min<std::size_t>(expected.size(), 10))) return false;
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(hits[i].collider, expected[static_cast<std::size_t>(i)].collider) << ray << ", hit " << i;
    EXPECT_EQ(hits[i].distance, expected[static_cast<std::size_t>(i)].distance) << ray << ", hit " << i;
    EXPECT_EQ(hits[i].point, expected[static_cast<std::size_t>(i)].point) << ray << ", hit " << i;
  }
  return true;
}

// Casts `rays` rays, runs of them from starts within `spread` of the middle so that they share gathered fixtures, and
// compares each with the reference; the hits compared.
int CompareRays(std::mt19937& random, int rays, float spread = 3.2f, float longestShort = 9.5f) {
  std::uniform_real_distribution<float> at(-16.0f, 16.0f), unit(-1.0f, 1.0f), shortLength(0.05f, longestShort),
      longLength(10.5f, 40.0f), near(-spread, spread);
  Reference reference;
  RaycastHit2D hits[10];
  int compared = 0;
  for (int ray = 0; ray < rays; ++ray) {
    // A far one now and then makes them gather again; a run starts near, where the last run gathered.
    const Vector2 origin = ray % 50 == 25 ? Vector2(at(random), at(random)) : Vector2(near(random), near(random));
    const Vector2 direction(unit(random), unit(random));
    if (direction.sqrMagnitude() < 1e-3f) continue;
    const float length = ray % 5 == 0 ? longLength(random) : shortLength(random);
    const std::vector<Expected> expected =
        reference.Cast(eng::PhysicsWorld2D::Current().box2d(), origin, direction, length);
    const int count = Physics2D::Raycast(origin, direction, hits, 10, length);
    if (!SameHits(expected, hits, count, "ray " + std::to_string(ray))) return compared;
    compared += count;
  }
  return compared;
}

TEST_F(RaycastReference, ShortAndLongRaysGiveWhatBox2DGives) {
  std::mt19937 random(404);
  BuildField(random);
  RunFrames(1);
  EXPECT_GT(CompareRays(random, 3000), 3000);
}

// Casts the rays as a fan and compares each with the reference; the hits compared, or -1 at the first that differs.
int CompareFan(Vector2 centre, const std::vector<Physics2D::Ray>& rays, const std::string& label) {
  Reference reference;
  std::vector<RaycastHit2D> hits(rays.size() * 10);
  std::vector<int> counts(rays.size(), -1);
  Physics2D::RaycastFan(centre, rays, hits.data(), 10, counts.data());
  int compared = 0;
  for (std::size_t i = 0; i < rays.size(); ++i) {
    if (rays[i].direction.ExactlyEquals(Vector2::zero())) {
      EXPECT_EQ(counts[i], 0) << label;
      continue;
    }
    const std::vector<Expected> expected =
        reference.Cast(eng::PhysicsWorld2D::Current().box2d(), rays[i].origin, rays[i].direction, rays[i].distance);
    if (!SameHits(expected, hits.data() + i * 10, counts[i], label + ", ray " + std::to_string(i))) return -1;
    compared += counts[i];
  }
  return compared;
}

// A light's fan: `count` rays turning through `range` degrees from `first` radians, each from `start` beyond the
// centre.
std::vector<Physics2D::Ray> LightFan(Vector2 centre, float first, float range, int count, float start, float length) {
  std::vector<Physics2D::Ray> rays;
  for (int i = 0; i < count; ++i) {
    const float angle = first + range * 0.017453292f * static_cast<float>(i) / static_cast<float>(count - 1);
    const Vector2 direction(std::cos(angle) * 2.0f, std::sin(angle) * 2.0f);  // not a unit: Raycast takes any
    rays.push_back({centre + direction.normalized() * start, direction, length});
  }
  return rays;
}

// Fans cast together, as a light casts its own: rays from a little beyond a centre, turning one way by equal steps.
// Each ray must give what it alone gives Box2D, whether the rays are cast as a fan or, where they are not one, one by
// one.
TEST_F(RaycastReference, FansGiveWhatBox2DGives) {
  std::mt19937 random(406);
  BuildField(random);
  RunFrames(1);
  struct Case {
    const char* name;
    int rays;
    float range;       // degrees the fan turns through, clockwise when negative
    float start;       // distance from the centre to each ray's start
    float longest;     // the rays' length
    bool varied;       // each ray's length drawn up to `longest` instead
    bool sideways;     // one ray starts off its line through the centre: no fan
    bool outOfOrder;   // two rays swapped: no fan
    bool blind = false;  // one ray has no direction: it hits nothing, the rest are still a fan
    bool flat = false;   // each ray starts where its line crosses a line `start` across the middle ray (a mirror)
  };
  const Case cases[] = {
      {"a light's fan", 145, 36.0f, 0.4f, 8.0f, false, false, false},
      {"clockwise", 145, -36.0f, 0.4f, 8.0f, false, false, false},
      {"nearly a whole turn", 300, 350.0f, 0.4f, 9.5f, false, false, false},
      {"from the centre itself", 60, 120.0f, 0.0f, 6.0f, false, false, false},
      {"rays of every length", 90, 60.0f, 0.2f, 9.5f, true, false, false},
      {"longer than short rays", 30, 40.0f, 0.4f, 30.0f, false, false, false},
      {"a start off its line", 40, 40.0f, 0.4f, 8.0f, false, true, false},
      {"out of order", 40, 40.0f, 0.4f, 8.0f, false, false, true},
      {"a ray with no direction", 40, 40.0f, 0.4f, 8.0f, false, false, false, true},
      {"a flat mirror's batch", 145, 36.0f, 1.5f, 6.5f, false, false, false, false, true},
  };
  std::uniform_real_distribution<float> at(-14.0f, 14.0f), turn(0.0f, 360.0f), share(0.02f, 1.0f);
  int compared = 0;
  for (const Case& c : cases) {
    for (int fan = 0; fan < 25; ++fan) {
      const Vector2 centre(at(random), at(random));
      const float first = turn(random) * 0.017453292f;
      std::vector<Physics2D::Ray> rays = LightFan(centre, first, c.range, c.rays, c.start, c.longest);
      if (c.varied) {
        for (Physics2D::Ray& ray : rays) ray.distance = c.longest * share(random);
      }
      if (c.sideways) rays[static_cast<std::size_t>(c.rays / 2)].origin += Vector2(0.3f, -0.2f);
      if (c.outOfOrder) std::swap(rays[3], rays[7]);
      if (c.blind) rays[5].direction = Vector2::zero();
      if (c.flat) {
        const Vector2 middle = rays[rays.size() / 2].direction.normalized();
        for (Physics2D::Ray& ray : rays) {
          const Vector2 unit = ray.direction.normalized();
          ray.origin = centre + unit * (c.start / Vector2::Dot(unit, middle));
        }
      }
      const int fanCompared = CompareFan(centre, rays, std::string(c.name) + ", fan " + std::to_string(fan));
      if (fanCompared < 0) return;
      compared += fanCompared;
    }
  }
  EXPECT_GT(compared, 20000);
}

// A wavy strip with enough points to be cut into cells, bitten at `bite` (none when negative).
std::vector<Vector2> WavyStrip(float bite) {
  std::vector<Vector2> strip = {{16, -16}, {16, -13}};
  for (int i = 160; i >= 0; --i) {
    const float x = -16.0f + 0.2f * static_cast<float>(i);
    const bool bitten = bite >= 0.0f && x > bite && x < bite + 1.5f;
    strip.emplace_back(x, bitten ? -15.5f : -13.0f + 0.5f * std::sin(x));
  }
  strip.emplace_back(-16, -16);
  return strip;
}

// Between runs of rays the world steps: falling and sliding bodies cross the field while the rest stands still, and
// now and then a collider is moved by code, added, removed, or has its shape changed, near the rays or far from them
// (patched where only some of its pieces change or a path is added, rebuilt whole where a box grows or an offset
// moves); in the second half the movers are gone. Gathered fixtures kept across a step must still give exactly what
// Box2D gives, and so must a fan cast the same after every step, as a light held still casts it, whether answered
// anew or as last time.
TEST_F(RaycastReference, RaysAfterStepsGiveWhatBox2DGives) {
  std::mt19937 random(405);
  BuildField(random);
  std::uniform_real_distribution<float> at(-3.0f, 3.0f), speed(-6.0f, 6.0f);
  std::vector<eng::GameObject*> movers;
  for (int i = 0; i < 6; ++i) {
    eng::GameObject* object = MakeObject("mover" + std::to_string(i), {at(random), at(random)});
    object->AddComponent<eng::BoxCollider2D>()->SetSize({0.6f, 0.6f});
    auto* body = object->AddComponent<eng::Rigidbody2D>();
    body->SetGravityScale(i % 2 == 0 ? 1.0f : 0.0f);
    body->SetFreezeRotation(true);
    body->SetVelocity({speed(random), speed(random)});
    movers.push_back(object);
  }
  // Shapes that change: a polygon of two paths in the middle (one stays), a box there, a star far off, and a strip
  // long enough to be cut into cells along the bottom.
  const std::vector<Vector2> square = {{-1, -1}, {0, -1}, {0, 0}, {-1, 0}};
  auto* cut = MakeObject("cut", {0.5f, 0.5f})->AddComponent<eng::PolygonCollider2D>();
  cut->SetPathCount(2);
  cut->SetPath(0, square);
  auto* grower = physics_test::MakeStaticBox("grower", {-1.5f, 1.0f}, {0.5f, 0.5f});
  auto* far = MakeObject("far", {40, 40})->AddComponent<eng::PolygonCollider2D>();
  auto* strip = MakeObject("strip", {0, 0})->AddComponent<eng::PolygonCollider2D>();
  strip->SetPoints(WavyStrip(-1.0f));
  std::uniform_real_distribution<float> small(0.2f, 1.5f), along(-15.0f, 13.0f);
  RunFrames(1);
  std::vector<eng::GameObject*> added;
  std::uniform_real_distribution<float> heading(0.0f, 6.2831853f);
  const std::vector<Physics2D::Ray> still = LightFan({-0.5f, 2.5f}, -1.8f, 36.0f, 145, 0.4f, 8.0f);
  int compared = 0, fanHits = 0, stillHits = 0;
  for (int step = 0; step < 48; ++step) {
    if (step == 24) {  // from here on only the changes below move anything, so gathered fixtures outlive steps
      for (eng::GameObject* mover : movers) eng::DestroyImmediate(mover);
      movers.clear();
    }
    switch (step % 12) {
      case 0:  // patched: the square keeps its pieces, the other path's are made anew
        cut->SetPath(1, {{0.2f, -0.5f}, {small(random) + 0.2f, -0.5f}, {0.4f, small(random)}});
        break;
      case 2:  // rebuilt whole
        grower->SetSize({small(random), small(random)});
        break;
      case 4:  // changed far from every ray
        far->SetPoints({{0, 0}, {small(random), 0}, {0, small(random)}});
        break;
      case 6:  // a few of the strip's cells patched
        strip->SetPoints(WavyStrip(along(random)));
        break;
      case 8:  // its fixtures all moved
        cut->SetOffset({small(random) - 0.8f, 0.0f});
        break;
      case 10:  // a path added where the still fan goes (pieces made, none destroyed), or taken away again
        if (cut->pathCount() == 2) {
          cut->SetPathCount(3);
          cut->SetPath(2, {{-1.8f, -2.6f}, {-0.6f, -2.6f}, {-1.2f, -1.9f}});
        } else {
          cut->SetPathCount(2);
        }
        break;
      default:
        break;
    }
    switch (step % 6) {
      case 1:  // moved by code
        if (!movers.empty()) {
          eng::GameObject* mover = movers[static_cast<std::size_t>(step) % movers.size()];
          mover->transform()->SetPosition(Vector2(at(random), at(random)));
        }
        break;
      case 3: {  // added where the rays go
        eng::GameObject* object = MakeObject("added" + std::to_string(step), {at(random), at(random)});
        object->AddComponent<eng::BoxCollider2D>()->SetSize({1.0f, 0.4f});
        added.push_back(object);
        break;
      }
      case 5:  // removed
        if (!added.empty()) {
          eng::DestroyImmediate(added.back());
          added.pop_back();
        }
        break;
      default:
        break;
    }
    RunFrames(1);
    // The still fan first: as it was cast last before the step, it is answered as last time unless the step changed
    // what it meets.
    const auto castStill = [&] {
      const int stillCompared = CompareFan({-0.5f, 2.5f}, still, "still fan, step " + std::to_string(step));
      stillHits += stillCompared;
      return stillCompared >= 0;
    };
    ASSERT_TRUE(castStill());
    // Short rays close together, so that most are answered from fixtures gathered before the step, and a light's fan
    // over the changes in the middle.
    compared += CompareRays(random, 100, 1.0f, 3.0f);
    const Vector2 centre(at(random), at(random));
    const int fanCompared =
        CompareFan(centre, LightFan(centre, heading(random), 36.0f, 145, 0.4f, 8.0f), "step " + std::to_string(step));
    ASSERT_GE(fanCompared, 0);
    fanHits += fanCompared;
    ASSERT_TRUE(castStill());
  }
  EXPECT_GT(compared, 1600);
  EXPECT_GT(fanHits, 20000);
  EXPECT_GT(stillHits, 10000);
}

// A fan cast the same again is answered as last time only while every collider it met counts as it did: one moved
// to a layer the mask leaves out stops being hit, and is hit again once back, though no fixture changed.
TEST_F(RaycastReference, AStillFanFollowsCollidersThatStopOrStartCounting) {
  eng::BoxCollider2D* wall = physics_test::MakeStaticBox("wall", {3.0f, 0.0f}, {0.5f, 4.0f});
  physics_test::MakeStaticBox("back", {6.0f, 0.0f}, {0.5f, 4.0f});
  RunFrames(1);
  const std::vector<Physics2D::Ray> rays = LightFan({0, 0}, -0.3f, 36.0f, 145, 0.4f, 8.0f);
  const auto firstHits = [&] {
    std::vector<RaycastHit2D> hits(rays.size() * 10);
    std::vector<int> counts(rays.size());
    Physics2D::RaycastFan({0, 0}, rays, hits.data(), 10, counts.data());
    std::map<std::string, int> first;
    for (std::size_t i = 0; i < rays.size(); ++i) {
      if (counts[i] > 0) ++first[hits[i * 10].collider->gameObject()->name()];
    }
    return first;
  };
  const int ignored = 2;  // the layer DefaultRaycastLayers leaves out
  ASSERT_EQ((Physics2D::DefaultRaycastLayers >> ignored) & 1, 0);
  EXPECT_EQ(firstHits(), (std::map<std::string, int>{{"wall", 145}}));
  EXPECT_EQ(firstHits(), (std::map<std::string, int>{{"wall", 145}}));
  wall->gameObject()->SetLayer(ignored);
  EXPECT_EQ(firstHits(), (std::map<std::string, int>{{"back", 145}}));
  wall->gameObject()->SetLayer(0);
  EXPECT_EQ(firstHits(), (std::map<std::string, int>{{"wall", 145}}));
}

}  // namespace

// A ray kept full (as many hits as it has room for) may have left out a hit that a change brings back in: when the
// nearest wall slides out of a still fan, each ray must report the two walls behind it, as a ray cast alone does.
TEST_F(RaycastReference, AStillFanRefillsRaysThatWereFull) {
  eng::GameObject* slider = MakeObject("slider", {2.0f, 0.0f});
  slider->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 4.0f});
  auto* body = slider->AddComponent<eng::Rigidbody2D>();
  body->SetBodyType(eng::RigidbodyType2D::Kinematic);
  physics_test::MakeStaticBox("middle", {4.0f, 0.0f}, {0.5f, 6.0f});
  physics_test::MakeStaticBox("back", {6.0f, 0.0f}, {0.5f, 8.0f});
  RunFrames(1);
  const std::vector<Physics2D::Ray> rays = LightFan({0, 0}, -0.3f, 36.0f, 145, 0.4f, 8.0f);
  constexpr int kRoom = 2;
  std::vector<RaycastHit2D> hits(rays.size() * kRoom), alone(kRoom);
  std::vector<int> counts(rays.size());
  std::vector<std::string> seen;
  for (int step = 0; step < 12; ++step) {
    if (step == 2) body->SetVelocity({0.0f, 40.0f});
    RunFrames(1);
    Physics2D::RaycastFan({0, 0}, rays, hits.data(), kRoom, counts.data());
    for (std::size_t i = 0; i < rays.size(); ++i) {
      const int count = Physics2D::Raycast(rays[i].origin, rays[i].direction, alone.data(), kRoom, rays[i].distance);
      ASSERT_EQ(counts[i], count) << "step " << step << ", ray " << i;
      for (int h = 0; h < count; ++h) {
        ASSERT_EQ(hits[i * kRoom + h].collider, alone[h].collider) << "step " << step << ", ray " << i;
        ASSERT_EQ(hits[i * kRoom + h].distance, alone[h].distance) << "step " << step << ", ray " << i;
      }
    }
    seen.push_back(hits[72 * kRoom].collider->gameObject()->name());
  }
  EXPECT_EQ(seen.front(), "slider");
  EXPECT_EQ(seen.back(), "middle") << "the slider has left every ray";
}
