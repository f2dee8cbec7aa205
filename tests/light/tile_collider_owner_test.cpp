// The tile owner: its outline taken once from the tile map's composite collider, its change test on the world
// placement, and results written whole.
#include "light/tile_collider_owner.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/geometry/area.h"
#include "engine/physics/composite_collider2d.h"
#include "engine/physics/physics_geometry.h"
#include "engine/physics/tilemap.h"
#include "engine/physics/tilemap_collider2d.h"
#include "engine/render/tilemap_renderer.h"
#include "light/transform_cache_data.h"
#include "support/headless_fixture.h"

namespace {

using eng::PathsD;
using eng::Vector2;
using eng::Vector3;
using PolygonNs::TileColliderOwner;

class TileColliderOwnerTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Skipping here keeps the test body from running. The TransformCacheData test at the end does
    // not use this fixture and runs regardless.
    if (!eng::physics_geometry::Available()) GTEST_SKIP() << "the geometry service is not built in";
  }

  // A level of tiles at (10, 0), where its parent stands: a 3 x 1 floor and a separate single tile above its right
  // end.
  eng::GameObject* MakeLevel(bool withComposite = true) {
    // Kept in the fixture so that a test can change the parent's scale. Each call replaces it with
    // the new level's parent.
    parent = eng::GameObject::Create("grid");
    parent->transform()->SetPosition({10, 0, 0});
    eng::GameObject* level = eng::GameObject::Create("tiles");
    level->transform()->SetParent(parent->transform(), false);
    auto* map = level->AddComponent<eng::Tilemap>();
    for (int x = 0; x < 3; ++x) map->SetTile({x, 0}, true);
    // Row 1 stays empty between this tile and the floor, so the composite gives two outlines, of
    // areas 3 and 1.
    map->SetTile({2, 2}, true);
    level->AddComponent<eng::TilemapCollider2D>()->SetUsedByComposite(withComposite);
    if (withComposite) level->AddComponent<eng::CompositeCollider2D>();
    return level;
  }

  eng::GameObject* parent = nullptr;
};

TEST_F(TileColliderOwnerTest, TakesTheCompositeOutlineIntoAPolygonColliderAndRemovesTheTileColliders) {
  eng::GameObject* level = MakeLevel();
  auto* owner = level->AddComponent<TileColliderOwner>();
  eng::PolygonCollider2D* polygon = owner->polygonCollider.get();
  ASSERT_NE(polygon, nullptr) << "added, as the object had none";
  EXPECT_EQ(polygon, level->GetComponent<eng::PolygonCollider2D>());
  ASSERT_EQ(polygon->pathCount(), 2);
  ASSERT_EQ(owner->originLocalPaths.size(), 2u);
  EXPECT_DOUBLE_EQ(eng::Area(owner->originLocalPaths), 4.0);
  // Removal is deferred, so both tile components are still present until a frame has run, although
  // the outline has already been taken.
  EXPECT_NE(level->GetComponent<eng::CompositeCollider2D>(), nullptr) << "removed at the end of the frame";

  RunFrames(1);
  EXPECT_EQ(level->GetComponent<eng::CompositeCollider2D>(), nullptr);
  EXPECT_EQ(level->GetComponent<eng::TilemapCollider2D>(), nullptr);
  EXPECT_EQ(polygon->pathCount(), 2) << "the manager handed the outline back unchanged";
  // The middle floor tile covers x 11 to 12 and y 0 to 1 in world space. The second point is
  // straight above it, in the empty row.
  EXPECT_TRUE(polygon->OverlapPoint({11.5f, 0.5f}));
  EXPECT_FALSE(polygon->OverlapPoint({11.5f, 1.5f}));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(TileColliderOwnerTest, TheInputFollowsTheTransformAndNotTheResults) {
  eng::GameObject* level = MakeLevel();
  auto* owner = level->AddComponent<TileColliderOwner>();
  const PathsD before = owner->GetInputPolygons();
  // A result in world space replaces both outlines in the collider with one triangle. If the input
  // were read back from the collider, each result would become the next input.
  owner->UpdatePolygons({{{10, 0}, {11, 0}, {11, 1}}});
  EXPECT_EQ(owner->polygonCollider->pathCount(), 1);
  EXPECT_EQ(owner->polygonCollider->GetPath(0), (std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}}));

  // The level stood at (10, 0), so this moves it by (10, 5), the offset added to each point below.
  level->transform()->SetPosition({20, 5, 0});
  PathsD expected = before;
  for (eng::PathD& path : expected) {
    for (eng::PointD& point : path) point = {point.x + 10, point.y + 5};
  }
  EXPECT_EQ(owner->GetInputPolygons(), expected) << "the outline as taken at creation, moved with the object";
}

TEST_F(TileColliderOwnerTest, ReportsChangesOfTheWorldPlacementIncludingAParentsScale) {
  struct Case {
    const char* name;
    // Takes both transforms, as a change to the parent can alter the world placement while the
    // object's own local values stay the same.
    void (*change)(eng::Transform& own, eng::Transform& parent);
    bool dirty;
  };
  const Case cases[] = {
      {"still", [](eng::Transform&, eng::Transform&) {}, false},
      {"moved by 0.000001",
       [](eng::Transform& own, eng::Transform&) { own.SetPosition(own.position() + Vector3(1e-6f, 0, 0)); }, false},
      {"moved by 0.01",
       [](eng::Transform& own, eng::Transform&) { own.SetPosition(own.position() + Vector3(0.01f, 0, 0)); }, true},
      {"turned", [](eng::Transform& own, eng::Transform&) { own.SetEulerAngles({0, 0, 90}); }, true},
      {"parent's scale", [](eng::Transform&, eng::Transform& parent) { parent.SetLocalScale({1, 2, 1}); }, true},
  };
  for (const Case& c : cases) {
    auto* owner = MakeLevel()->AddComponent<TileColliderOwner>();
    EXPECT_FALSE(owner->IsDirty()) << c.name << ": synced when enabled";
    // The level is made before this line, so parent is the one belonging to this case.
    c.change(*owner->transform(), *parent->transform());
    EXPECT_EQ(owner->IsDirty(), c.dirty) << c.name;
    owner->ClearDirty();
    EXPECT_FALSE(owner->IsDirty()) << c.name << " after ClearDirty";
  }
}

TEST_F(TileColliderOwnerTest, WithoutACompositeItSaysSoAndKeepsThePolygonCollidersOwnPaths) {
  eng::GameObject* level = MakeLevel(false);
  // Added before the owner, which therefore finds this collider and takes its triangle as the
  // origin paths instead of an outline.
  level->AddComponent<eng::PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}, {1, 1}});
  auto* owner = level->AddComponent<TileColliderOwner>();
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("CompositeCollider2D"), std::string::npos);
  EXPECT_EQ(owner->originLocalPaths, (PathsD{{{0, 0}, {1, 0}, {1, 1}}}));
}

TEST_F(TileColliderOwnerTest, PutsItsMaterialOnTheTilemapRenderer) {
  eng::Material material("tiles");
  eng::GameObject* level = MakeLevel();
  // While the object is inactive the owner is not enabled, which leaves time to set spriteMat.
  // Activation then puts it on the renderer.
  level->SetActive(false);
  auto* renderer = level->AddComponent<eng::TilemapRenderer>();
  level->AddComponent<TileColliderOwner>()->spriteMat = &material;
  level->SetActive(true);
  EXPECT_EQ(renderer->sharedMaterial.get(), &material);
}

TEST(TransformCacheData, DiffersFromTheSquaredDistanceThreshold) {
  EXPECT_FALSE(TransformCacheData::Differs({0, 0, 0}, {0, 0, 0}));
  // The squares are 8.1e-11 here and 1.21e-10 in the next check, so the limit on the squared
  // distance lies between them.
  EXPECT_FALSE(TransformCacheData::Differs({0, 0, 0}, {9e-6f, 0, 0}));
  EXPECT_TRUE(TransformCacheData::Differs({0, 0, 0}, {1.1e-5f, 0, 0}));
  EXPECT_TRUE(TransformCacheData::Differs({0, 0, 0}, {0, 0, 0.01f})) << "z counts";
}

}  // namespace
