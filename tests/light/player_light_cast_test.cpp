// The light's cast: the fan, rays stopped, reflected and converted by the interacters on the colliders they hit, and
// the polygons of each batch.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math/mathf.h"
#include "engine/physics/physics2d.h"
#include "light/light_cast_scratch.h"
#include "light/light_scene.h"
#include "light/player_light_blocker.h"
#include "light/player_light_converter.h"
#include "light/player_light_reflecter.h"
#include "light/polygon_util.h"

namespace {

using eng::PathsD;
using eng::Vector2;
using lighttest::Box;
using lighttest::Distance;
using lighttest::MakeLight;
using lighttest::Polygon;
using lighttest::LightSceneTest;

// Casts lights at colliders and checks the rays left in lines and the polygons returned. A cast
// runs in batches: the fan comes first, and a reflecter that was hit appends the rest of its rays
// as a further batch, cast with that reflecter excluded. A ray's length, 8 units by default from a
// start 0.4 off the target, is shared by all its bounces. Blockers end rays, converters keep the
// remainder as their own paths, and plain colliders let rays through. The queue and the exclude
// list sit in a shared scratch object that has to be empty again after a cast.
constexpr int kMiddle = 72;  // the ray along the aim in the default fan of 145

// The result lies between -180 and 180 degrees, so differences of neighbouring angles hold only
// for fans that stay clear of the -x axis, as the one aimed along +x does.
double AngleOf(eng::PointD point, Vector2 origin) {
  return std::atan2(point.y - origin.y, point.x - origin.x) * eng::Mathf::Rad2Deg;
}

class PlayerLightCast : public LightSceneTest {};

TEST_F(PlayerLightCast, AFanThatHitsNothingIsOneCounterClockwiseRingSector) {
  const Vector2 origin(1, 2);
  PlayerLight* light = MakeLight(origin, {1, 0});
  Box("far away", {50, 50}, {1, 1});
  const PathsD& polygons = light->GetInputPolygons();

  ASSERT_EQ(light->lines.size(), 145u);
  ASSERT_EQ(polygons.size(), 1u);
  const eng::PathD& fan = polygons[0];
  // Two points per ray: 145 near ones in ray order, then 145 far ones in reverse, which closes the
  // ring without crossing itself.
  ASSERT_EQ(fan.size(), 290u);
  for (std::size_t i = 0; i < 145; ++i) EXPECT_NEAR(Distance(fan[i], origin), 0.4, 1e-5) << i;
  // The far arc is at 8.4 because the 8 units of length are counted from the near point, not from
  // the origin.
  for (std::size_t i = 145; i < 290; ++i) EXPECT_NEAR(Distance(fan[i], origin), 8.4, 1e-5) << i;
  EXPECT_TRUE(PolygonUtil::IsPositivePolygon(fan));
  // The rays sweep clockwise from the counter-clockwise edge; the far points come back the other way.
  EXPECT_NEAR(AngleOf(fan[0], origin), 18.0, 1e-3);
  EXPECT_NEAR(AngleOf(fan[144], origin), -18.0, 1e-3);
  EXPECT_NEAR(AngleOf(fan[145], origin), -18.0, 1e-3);
  EXPECT_NEAR(AngleOf(fan[289], origin), 18.0, 1e-3);
  // 36 degrees over the 144 gaps between 145 rays make 0.25 a step, negative because the sweep is
  // clockwise.
  for (std::size_t i = 1; i < 145; ++i) {
    const Vector2 a = light->lines[i - 1].Dir, b = light->lines[i].Dir;
    EXPECT_NEAR(AngleOf({b.x, b.y}, {0, 0}) - AngleOf({a.x, a.y}, {0, 0}), -0.25, 1e-4) << i;
  }
}

TEST_F(PlayerLightCast, ABlockerEndsTheRaysThatReachIt) {
  PlayerLight* light = MakeLight({0, 0}, {1, 0});
  Box<PlayerLightBlocker>("blocker", {3.9f, 0}, {1, 0.2f});  // its near face 3 units along the middle ray
  const PathsD& polygons = light->GetInputPolygons();

  EXPECT_NEAR(light->lines[kMiddle].Distance, 3.0f, 1e-4f);
  // The blocker is only 0.2 high, about 1.7 degrees to either side as seen from the origin, so the
  // edge rays at 18 degrees miss it and keep their full length.
  EXPECT_FLOAT_EQ(light->lines[0].Distance, 8.0f);
  EXPECT_FLOAT_EQ(light->lines[144].Distance, 8.0f);
  ASSERT_EQ(polygons.size(), 1u) << "a blocker sends nothing on";
  // Far points run backwards, so ray i has its far point at 289 - i; for the middle ray that is
  // 217.
  const eng::PointD far = polygons[0][289 - kMiddle];
  EXPECT_NEAR(far.x, 3.4, 1e-4) << "the far point lies on the blocker's face";
  EXPECT_NEAR(far.y, 0.0, 1e-4);
}

// Each case is built around its own light, far from the others.
constexpr float kCaseSpacing = 100.0f;

// The interacter on the collider decides, and it answers even when its component is disabled or
// its collider is a trigger. Rays pass only when the collider itself is out of reach of the query,
// by layer or by being disabled, or carries no interacter.
TEST_F(PlayerLightCast, WhatStopsARay) {
  using Build = std::function<void(Vector2 origin)>;
  struct Case {
    const char* name;
    Build build;
    float middleDistance;
  };
  const Vector2 at(3.9f, 0), size(1, 0.2f);
  const Case cases[] = {
      {"a collider without an interacter", [&](Vector2 o) { Box("plain", o + at, size); }, 8.0f},
      {"a blocker", [&](Vector2 o) { Box<PlayerLightBlocker>("blocker", o + at, size); }, 3.0f},
      {"a disabled blocker",
       [&](Vector2 o) {
         Box<PlayerLightBlocker>("blocker", o + at, size)->GetComponent<PlayerLightBlocker>()->SetEnabled(false);
       },
       3.0f},
      {"a blocker's trigger",
       [&](Vector2 o) { Box<PlayerLightBlocker>("blocker", o + at, size)->SetIsTrigger(true); },
       3.0f},
      {"a blocker on the layer rays ignore",
       [&](Vector2 o) { Box<PlayerLightBlocker>("blocker", o + at, size)->gameObject()->SetLayer(2); },
       8.0f},
      {"a blocker whose collider is disabled",
       [&](Vector2 o) { Box<PlayerLightBlocker>("blocker", o + at, size)->SetEnabled(false); },
       8.0f},
      {"a blocker behind a plain collider",
       [&](Vector2 o) {
         // Its near face is at 1.5, ahead of the blocker's at 3.4, so a cast that looked at the
         // nearest hit alone would never find the blocker.
         Box("plain", o + Vector2(2.0f, 0), size);
         Box<PlayerLightBlocker>("blocker", o + at, size);
       },
       3.0f},
  };
  // Lights and colliders of all cases are built before the first cast. The spacing of 100 is far
  // beyond a ray's reach of 8.4, so no case can touch another.
  std::vector<PlayerLight*> lights;
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Vector2 origin(0, kCaseSpacing * static_cast<float>(k));
    lights.push_back(MakeLight(origin, {1, 0}));
    cases[k].build(origin);
  }
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    lights[k]->GetInputPolygons();
    EXPECT_NEAR(lights[k]->lines[kMiddle].Distance, cases[k].middleDistance, 1e-4f) << cases[k].name;
  }
}

// Component order on the object settles it: a reflecter in front adds a second polygon to the
// fan's own, a blocker in front leaves just the one.
TEST_F(PlayerLightCast, OfSeveralInteractersTheFirstOnTheObjectAnswers) {
  struct Case {
    const char* name;
    bool reflecterFirst;
    std::size_t polygons;
  };
  const Case cases[] = {{"reflecter first", true, 2u}, {"blocker first", false, 1u}};
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    const Vector2 origin(0, kCaseSpacing * static_cast<float>(k));
    PlayerLight* light = MakeLight(origin, {1, 0});
    eng::GameObject* wall = Box("wall", origin + Vector2(1.9f, 0), {1, 20})->gameObject();
    if (c.reflecterFirst) {
      wall->AddComponent<PlayerLightReflecter>();
      wall->AddComponent<PlayerLightBlocker>();
    } else {
      wall->AddComponent<PlayerLightBlocker>();
      wall->AddComponent<PlayerLightReflecter>();
    }
    EXPECT_EQ(light->GetInputPolygons().size(), c.polygons) << c.name;
    // Empty for different reasons: with the reflecter first its rays were submitted and cleared,
    // with the blocker first it never received one.
    EXPECT_TRUE(wall->GetComponent<PlayerLightReflecter>()->lines.empty()) << c.name;
  }
}

TEST_F(PlayerLightCast, AReflecterSendsTheRestOfEveryRayBackAsTheNextBatch) {
  PlayerLight* light = MakeLight({0, 0}, {1, 0});
  auto* mirror = Box<PlayerLightReflecter>("mirror", {1.9f, 0}, {1, 20})->GetComponent<PlayerLightReflecter>();
  const PathsD& polygons = light->GetInputPolygons();

  ASSERT_EQ(light->lines.size(), 290u);
  ASSERT_EQ(polygons.size(), 2u);
  for (std::size_t i = 0; i < 145; ++i) {
    const Line& in = light->lines[i];
    const Line& out = light->lines[145 + i];
    const Vector2 hitPoint = in.Position + in.Distance * in.Dir.normalized();
    EXPECT_NEAR(hitPoint.x, 1.4f, 1e-4f) << i;
    EXPECT_NEAR(Vector2::Distance(out.Position, hitPoint), 0.0f, 1e-4f) << i;
    // The middle ray uses 1 unit from 0.4 to the face at 1.4 and has 7 left for its way back.
    EXPECT_NEAR(out.Distance, 8.0f - in.Distance, 1e-4f) << i;
    EXPECT_EQ(out.Dir.normalized(), Vector2(-in.Dir.x, in.Dir.y).normalized()) << i;
  }
  // Mirroring turns the clockwise sweep into a counter-clockwise one, so near points followed by
  // reversed far points would wind the wrong way here; the polygon must still come out positive.
  EXPECT_TRUE(PolygonUtil::IsPositivePolygon(polygons[1]));
  EXPECT_EQ(polygons[1], PolygonUtil::ConvertLinesToPolygon(light->lines, 145, 145));
  EXPECT_TRUE(mirror->lines.empty()) << "cleared once submitted";
  // The scratch is shared between lights, so anything left in it would carry over into the next
  // cast.
  EXPECT_TRUE(LightCastScratch::Shared().queue.empty());
  EXPECT_TRUE(LightCastScratch::Shared().exclude.empty());
}

TEST_F(PlayerLightCast, AReflectedRayPassesThroughItsOwnReflecterOnly) {
  // The mirror at x = 1.4 sends the middle ray back along -x with 7 units left; a back wall at x = -1 lies 2.4 along.
  const std::vector<Vector2> front{{1.4f, -10}, {2.4f, -10}, {2.4f, 10}, {1.4f, 10}};
  const std::vector<Vector2> back{{-2, -10}, {-1, -10}, {-1, 10}, {-2, 10}};
  using Build = std::function<void(Vector2 origin)>;
  struct Case {
    const char* name;
    Build build;
    float reflectedDistance;
    std::size_t polygons;
  };
  // Shifts a wall from the coordinates around (0, 0) to the case's own light.
  const auto moved = [](const std::vector<Vector2>& path, Vector2 by) {
    std::vector<Vector2> out;
    for (Vector2 p : path) out.push_back(p + by);
    return out;
  };
  const Case cases[] = {
      {"back wall part of the mirror",
       [&](Vector2 o) { Polygon<PlayerLightReflecter>("mirror", {moved(front, o), moved(back, o)}); },
       7.0f, 2u},
      {"back wall a blocker",
       [&](Vector2 o) {
         Polygon<PlayerLightReflecter>("mirror", {moved(front, o)});
         Polygon<PlayerLightBlocker>("back", {moved(back, o)});
       },
       2.4f, 2u},
      // The second mirror's rays go back through the first, which has been submitted.
      {"back wall another mirror",
       [&](Vector2 o) {
         Polygon<PlayerLightReflecter>("mirror", {moved(front, o)});
         Polygon<PlayerLightReflecter>("back", {moved(back, o)});
       },
       2.4f, 3u},
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    const Vector2 origin(0, kCaseSpacing * static_cast<float>(k));
    PlayerLight* light = MakeLight(origin, {1, 0});
    c.build(origin);
    const PathsD& polygons = light->GetInputPolygons();
    ASSERT_EQ(polygons.size(), c.polygons) << c.name;
    EXPECT_NEAR(light->lines[145 + kMiddle].Distance, c.reflectedDistance, 1e-3f) << c.name;
    if (c.polygons == 3) {
      // Sent back along +x with 4.6 left: it reaches x = 3.6, through the first mirror, which it no longer sees.
      const Line& again = light->lines[290 + kMiddle];
      EXPECT_NEAR(again.Position.x, -1.0f, 1e-3f);
      EXPECT_GT(again.Dir.x, 0.99f);
      EXPECT_NEAR(again.Distance, 4.6f, 1e-3f);
    }
  }
}

TEST_F(PlayerLightCast, ABatchOfASingleReflectedRayIsNeitherCastNorMadeAPolygon) {
  PlayerLight* light = MakeLight({0, 0}, {1, 0});
  // A speck with a 45-degree face that only the middle ray meets: it sends that ray straight up.
  Polygon<PlayerLightReflecter>("speck", {{{4.99f, -0.01f}, {5.01f, -0.01f}, {5.01f, 0.01f}}});
  // A blocker across the reflected ray's way, outside the fan.
  Box<PlayerLightBlocker>("lid", {5, 3}, {1, 0.5f});
  const PathsD& polygons = light->GetInputPolygons();

  EXPECT_EQ(polygons.size(), 1u);
  ASSERT_EQ(light->lines.size(), 146u) << "the reflected ray is still listed";
  const Line& reflected = light->lines.back();
  EXPECT_NEAR(reflected.Dir.normalized().y, 1.0f, 1e-4f) << "sent straight up";
  EXPECT_NEAR(reflected.Distance, 3.4f, 1e-3f) << "never cast, so the lid did not shorten it";
  EXPECT_NEAR(light->lines[kMiddle].Distance, 4.6f, 1e-3f);
  for (std::size_t i = 0; i < 145; ++i) {
    if (i == kMiddle) continue;
    EXPECT_FLOAT_EQ(light->lines[i].Distance, 8.0f) << "only the middle ray meets the speck " << i;
  }
}

TEST_F(PlayerLightCast, AConverterTurnsTheLightOnItIntoItsPathsAndSendsNothingOn) {
  PlayerLight* light = MakeLight({0, 0}, {1, 0});
  auto* converter = Box<PlayerLightConverter>("crystal", {3.9f, 0}, {1, 20})->GetComponent<PlayerLightConverter>();
  // The one polygon is the light's own fan, ending at the crystal; the converted part goes to the
  // converter and not into this result.
  EXPECT_EQ(light->GetInputPolygons().size(), 1u);

  ASSERT_EQ(converter->paths.size(), 1u);
  const eng::PathD& lit = converter->paths[0];
  ASSERT_EQ(lit.size(), 290u);
  EXPECT_TRUE(PolygonUtil::IsPositivePolygon(lit));
  // The ring starts where the rays met the face at x = 3.4 and runs to 8.4 from the origin, the
  // end they would have reached unhindered.
  for (std::size_t i = 0; i < 145; ++i) EXPECT_NEAR(lit[i].x, 3.4, 1e-4) << "starts on the face " << i;
  for (std::size_t i = 145; i < 290; ++i) EXPECT_NEAR(Distance(lit[i], {0, 0}), 8.4, 1e-4) << "ends where the ray did";
  EXPECT_TRUE(converter->lines.empty());
}

// A negative count acts like zero, and two rays are the least that enclose an area.
TEST_F(PlayerLightCast, FewRaysMakeNoPolygon) {
  struct Case {
    int rayCount;
    std::size_t lines;
    std::size_t polygons;
  };
  for (const Case& c : {Case{-3, 0, 0}, Case{0, 0, 0}, Case{1, 1, 0}, Case{2, 2, 1}}) {
    PlayerLight* light = MakeLight({0, 0}, {1, 0});
    light->rayCount = c.rayCount;
    const PathsD& polygons = light->GetInputPolygons();
    EXPECT_EQ(light->lines.size(), c.lines) << c.rayCount;
    EXPECT_EQ(polygons.size(), c.polygons) << c.rayCount;
    // Dividing the fan's angle by rayCount - 1 would be a division by zero for a single ray, so
    // its direction is checked to be finite.
    for (const Line& line : light->lines) EXPECT_TRUE(std::isfinite(line.Dir.x) && std::isfinite(line.Dir.y));
  }
  EXPECT_TRUE(Errors().empty());
}

// The exclude list belongs to one cast. Were it kept, the mirror would stay hidden from the second
// light, and from the first one in its next cast.
TEST_F(PlayerLightCast, EachCastStartsWithNothingExcluded) {
  // Two lights on one mirror: the first light's cast submits it, the second must still be reflected by it.
  Box<PlayerLightReflecter>("mirror", {1.9f, 0}, {1, 20});
  PlayerLight* first = MakeLight({0, 0}, {1, 0});
  PlayerLight* second = MakeLight({0, 3}, {1, 0});
  EXPECT_EQ(first->GetInputPolygons().size(), 2u);
  EXPECT_EQ(second->GetInputPolygons().size(), 2u);
  EXPECT_EQ(first->GetInputPolygons().size(), 2u) << "and again the next frame";
}

TEST_F(PlayerLightCast, ALightWithoutATargetCastsNothingAndSaysSoOnce) {
  PlayerLight* light = MakeLight({0, 0}, {1, 0});
  // The target is taken away after the light was made; both casts must return nothing, but the
  // error is logged only by the first.
  light->traceTarget = nullptr;
  EXPECT_TRUE(light->GetInputPolygons().empty());
  EXPECT_TRUE(light->GetInputPolygons().empty());
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(PlayerLightCast, TheFanFollowsEveryChangeOfItsShapeAndPlace) {
  // One light cast again after each change must give the rays a light made with the same settings gives.
  using Change = std::function<void(PlayerLight&)>;
  // The changes add up on the one light, so each comparison covers the settings changed so far.
  // The ray count goes above the default 145 and then down to 20, which would expose rays left
  // over from a larger fan.
  const std::vector<std::pair<std::string, Change>> changes = {
      {"moved", [](PlayerLight& l) { l.GetTarget()->SetPosition(Vector2(0.5f, -1)); }},
      {"turned", [](PlayerLight& l) { l.lightDir = Vector2(0.6f, 0.8f); }},
      {"widened", [](PlayerLight& l) { l.angleRange = 50.0f; }},
      {"more rays", [](PlayerLight& l) { l.rayCount = 160; }},
      {"fewer rays", [](PlayerLight& l) { l.rayCount = 20; }},
      {"started further out", [](PlayerLight& l) { l.minDistance = 0.9f; }},
      {"longer", [](PlayerLight& l) { l.lineLenth = 3.0f; }},
  };
  PlayerLight* light = MakeLight({0, 0}, {1, 0});
  light->GetInputPolygons();
  for (const auto& [name, change] : changes) {
    change(*light);
    light->GetInputPolygons();
    PlayerLight* fresh = MakeLight(light->GetTarget()->position().xy(), {1, 0});
    // Copied field by field, so the fresh light gets exactly the same values and its rays can be
    // compared without a tolerance.
    fresh->lightDir = light->lightDir;
    fresh->angleRange = light->angleRange;
    fresh->rayCount = light->rayCount;
    fresh->minDistance = light->minDistance;
    fresh->lineLenth = light->lineLenth;
    fresh->GetInputPolygons();
    ASSERT_EQ(light->lines.size(), fresh->lines.size()) << name;
    for (std::size_t i = 0; i < light->lines.size(); ++i) {
      EXPECT_TRUE(light->lines[i].Position.ExactlyEquals(fresh->lines[i].Position)) << name << " ray " << i;
      EXPECT_TRUE(light->lines[i].Dir.ExactlyEquals(fresh->lines[i].Dir)) << name << " ray " << i;
    }
  }
}

}  // namespace
