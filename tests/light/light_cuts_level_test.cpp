// The light, the polygon manager and the level's collider owners together: the fan of group "base_changer" cuts
// the colliders of group "base", converters take the light that falls on them, and a light that goes away takes its
// cut with it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/geometry/boolean_ops.h"
#include "engine/physics/physics2d.h"
#include "light/collider_polygon_owner.h"
#include "light/light_scene.h"
#include "light/player_light_blocker.h"
#include "light/player_light_converter.h"
#include "light/polygon_manager.h"
#include "light/region_checks.h"

namespace {

using eng::PathsD;
using eng::Vector2;
using lighttest::Box;
using lighttest::LightSceneTest;
using lighttest::MakeLight;
using lighttest::SameRegion;
using PolygonNs::ColliderPolygonOwner;

// The ground: a 10 x 10 square whose object stands at (3, -5), its path in local space.
const std::vector<Vector2> kGroundLocal{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const PathsD kGround{{{3, -5}, {13, -5}, {13, 5}, {3, 5}}};

class LightCutsLevel : public LightSceneTest {
 protected:
  ColliderPolygonOwner* MakeGround() {
    eng::GameObject* object = eng::GameObject::Create("ground");
    object->SetActive(false);
    object->transform()->SetPosition({3, -5, 0});
    object->AddComponent<eng::PolygonCollider2D>()->SetPoints(kGroundLocal);
    auto* owner = object->AddComponent<ColliderPolygonOwner>();
    owner->key = "base";
    object->SetActive(true);
    return owner;
  }

  // The collider's paths in world coordinates.
  static PathsD WorldPaths(const eng::PolygonCollider2D& collider) {
    PathsD paths;
    for (int i = 0; i < collider.pathCount(); ++i) {
      eng::PathD& path = paths.emplace_back();
      for (Vector2 local : collider.GetPath(i)) {
        const eng::Vector3 world = collider.transform()->TransformPoint(local);
        path.push_back({world.x, world.y});
      }
    }
    return paths;
  }
};

TEST_F(LightCutsLevel, TheFanCutsTheGroundCollider) {
  ColliderPolygonOwner* ground = MakeGround();
  PlayerLight* light = MakeLight({0, 0}, {1, 0});
  light->Enable();
  RunFrames(1);

  ASSERT_EQ(light->basePolygons.size(), 1u);
  const PathsD expected = eng::Difference(kGround, light->basePolygons);
  const eng::PolygonCollider2D& collider = *ground->polyCollider;
  EXPECT_TRUE(SameRegion(WorldPaths(collider), expected));
  EXPECT_LT(eng::Area(WorldPaths(collider)), 100.0 - 10.0) << "a real bite";
  EXPECT_FALSE(collider.OverlapPoint({6, 0})) << "lit";
  EXPECT_TRUE(collider.OverlapPoint({6, 4})) << "beside the fan";
  EXPECT_TRUE(collider.OverlapPoint({12.5f, 0})) << "beyond the fan's reach";

  // The cut follows the light every frame.
  light->traceTarget->SetPosition({0, 3, 0});
  RunFrames(1);
  EXPECT_TRUE(SameRegion(WorldPaths(collider), eng::Difference(kGround, light->basePolygons)));
  EXPECT_TRUE(collider.OverlapPoint({6, 0}));
  EXPECT_FALSE(collider.OverlapPoint({6, 3}));

  light->Disable();
  RunFrames(1);
  EXPECT_TRUE(SameRegion(WorldPaths(collider), kGround)) << "whole again";
  EXPECT_TRUE(Errors().empty());
}

TEST_F(LightCutsLevel, SwitchingTheLightComponentOffLeavesTheCut) {
  ColliderPolygonOwner* ground = MakeGround();
  PlayerLight* light = MakeLight({0, 0}, {1, 0});
  light->Enable();
  light->SetEnabled(false);
  RunFrames(2);
  EXPECT_FALSE(ground->polyCollider->OverlapPoint({6, 0}));
}

enum class Release { AtFrameEnd, AtOnce };

class DestroyedLight : public LightCutsLevel, public ::testing::WithParamInterface<Release> {};

TEST_P(DestroyedLight, TakesItsCutAwayBeforeTheNextLevelIsCut) {
  ColliderPolygonOwner* ground = MakeGround();
  PlayerLight* light = MakeLight({0, 0}, {1, 0});
  light->Enable();
  RunFrames(1);
  ASSERT_FALSE(ground->polyCollider->OverlapPoint({6, 0}));

  // The level goes, the light with it while still on; the next level's ground stands in the same place.
  eng::GameObject* player = light->traceTarget->gameObject();
  if (GetParam() == Release::AtOnce) {
    eng::DestroyImmediate(player);
    eng::DestroyImmediate(ground->gameObject());
  } else {
    eng::Destroy(player);
    eng::Destroy(ground->gameObject());
    RunFrames(1);
  }
  ColliderPolygonOwner* next = MakeGround();
  RunFrames(1);
  EXPECT_TRUE(SameRegion(WorldPaths(*next->polyCollider), kGround));
  EXPECT_TRUE(next->polyCollider->OverlapPoint({6, 0}));
  PolygonNs::GamePolygonGroup* changer = nullptr;
  ASSERT_TRUE(PolygonNs::PolygonManager::Instance()->TryGetGroup("base_changer", changer));
  EXPECT_TRUE(changer->datas.empty());
  EXPECT_TRUE(changer->cacheData.empty()) << "recomputed without the light";
  EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(EachWay, DestroyedLight, ::testing::Values(Release::AtFrameEnd, Release::AtOnce),
                         [](const auto& info) { return info.param == Release::AtOnce ? "AtOnce" : "AtFrameEnd"; });

TEST_F(LightCutsLevel, AGroundSwitchedOffAndOnIsCutFromItsAuthoredShape) {
  ColliderPolygonOwner* ground = MakeGround();
  PlayerLight* light = MakeLight({0, 0}, {1, 0});
  light->Enable();
  RunFrames(1);

  // A camera cut switches the level off; the light moves on meanwhile and lights a different part.
  ground->gameObject()->SetActive(false);
  light->traceTarget->SetPosition({0, 3, 0});
  RunFrames(1);
  ground->gameObject()->SetActive(true);
  RunFrames(1);
  const eng::PolygonCollider2D& collider = *ground->polyCollider;
  EXPECT_TRUE(SameRegion(WorldPaths(collider), eng::Difference(kGround, light->basePolygons)));
  EXPECT_TRUE(collider.OverlapPoint({6, 0})) << "the old cut did not stay";
}

TEST_F(LightCutsLevel, AConverterLitInOneFrameAndNotTheNextEndsWithNoPaths) {
  PlayerLight* light = MakeLight({0, 0}, {1, 0}, "light");
  light->Enable();
  // A crystal across the fan, after the light in the manager's order, so it sees the same frame's light.
  eng::GameObject* crystal = eng::GameObject::Create("crystal");
  crystal->SetActive(false);
  auto* collider = crystal->AddComponent<eng::PolygonCollider2D>();
  collider->SetPoints({{4.4f, -10}, {5.4f, -10}, {5.4f, 10}, {4.4f, 10}});
  auto* converter = crystal->AddComponent<PlayerLightConverter>();
  converter->key = "glow";
  crystal->SetActive(true);
  ASSERT_EQ(converter->polyCollider.get(), collider);

  RunFrames(1);
  ASSERT_EQ(collider->pathCount(), 1);
  EXPECT_EQ(collider->GetPath(0).size(), 290u);
  EXPECT_TRUE(collider->OverlapPoint({6, 0})) << "lit, behind the crystal's face";
  EXPECT_FALSE(collider->OverlapPoint({4.6f, 3})) << "the crystal outside the fan is no longer solid";
  EXPECT_TRUE(converter->paths.empty()) << "taken by the manager's poll";

  light->SetDir({-1, 0}, false);
  RunFrames(1);
  EXPECT_EQ(collider->pathCount(), 0);
  EXPECT_TRUE(Errors().empty());
}

// A light held still over a level that stays still hands in the same fan every frame: nothing is recomputed, the cut
// and the converter's lit shape stay, and the first change the rays see (a blocker set down in the fan) reshapes the
// cut.
TEST_F(LightCutsLevel, AStillLightLeavesTheLevelAsItIsUntilItsRaysMeetAChange) {
  ColliderPolygonOwner* ground = MakeGround();
  PlayerLight* light = MakeLight({0, 0}, {1, -0.2f});
  light->Enable();
  // As a level sets one up: the lit area goes to a trigger on the layer rays pass through.
  eng::BoxCollider2D* crystal = Box("crystal", {2.3f, -3.25f}, {0.6f, 5.5f});
  eng::GameObject* glow = eng::GameObject::Create("glow");
  glow->SetLayer(2);
  auto* lit = glow->AddComponent<eng::PolygonCollider2D>();
  lit->SetIsTrigger(true);
  crystal->gameObject()->SetActive(false);
  auto* converter = crystal->gameObject()->AddComponent<PlayerLightConverter>();
  converter->key = "glow";
  converter->polyCollider = lit;
  crystal->gameObject()->SetActive(true);
  RunFrames(3);  // the fan's lower rays end on the crystal, the others on the ground
  const PolygonNs::PolygonPassStats& stats = PolygonNs::PolygonManager::Instance()->passStats();
  const std::uint64_t recomputed = stats.groupsRecomputed;
  const PathsD cut = WorldPaths(*ground->polyCollider);
  ASSERT_EQ(lit->pathCount(), 1);
  const std::vector<Vector2> litShape = lit->GetPath(0);
  RunFrames(5);
  EXPECT_EQ(stats.groupsRecomputed, recomputed) << "nothing changed";
  EXPECT_EQ(WorldPaths(*ground->polyCollider), cut);
  ASSERT_EQ(lit->pathCount(), 1) << "still lit, though not recomputed";
  EXPECT_EQ(lit->GetPath(0), litShape);

  ASSERT_FALSE(ground->polyCollider->OverlapPoint({6.0f, 0.0f})) << "lit";
  Box<PlayerLightBlocker>("crate", {2.5f, 0.0f}, {0.4f, 0.4f});
  RunFrames(1);
  EXPECT_GT(stats.groupsRecomputed, recomputed);
  EXPECT_TRUE(SameRegion(WorldPaths(*ground->polyCollider), eng::Difference(kGround, light->basePolygons)));
  EXPECT_TRUE(ground->polyCollider->OverlapPoint({6.0f, 0.0f})) << "in the crate's shadow";

  light->SetDir({-1, 0}, false);
  RunFrames(2);
  EXPECT_EQ(lit->pathCount(), 0) << "the light left the crystal";
  EXPECT_TRUE(SameRegion(WorldPaths(*ground->polyCollider), kGround));
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
