/*
 * Checks that a composite collider merges the cells of a tilemap into outlines and builds one edge
 * fixture per outline segment. Tiles set on the map pass through the tile collider, which gives up
 * its own fixtures while it is used by the composite and takes them back when it is not. Paths and
 * points are up to date as soon as a tile changes, while the fixture counts are read after a frame
 * has run. The tests need the geometry service and are skipped without it.
 */
#include "engine/physics/composite_collider2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics2d.h"
#include "engine/physics/physics_geometry.h"
#include "engine/physics/tilemap.h"
#include "engine/physics/tilemap_collider2d.h"
#include "engine/physics/physics_scene.h"
#include "support/headless_fixture.h"

namespace {

using eng::CompositeCollider2D;
using eng::TileCell;
using eng::Vector2;
using physics_test::MakeObject;

// Adds up the sides of all outlines, holes included. The modulo closes each path from its last
// point to its first; path is reused between calls, so the loop goes by the returned count.
float Perimeter(const CompositeCollider2D& composite) {
  float total = 0;
  std::vector<Vector2> path;
  for (int i = 0; i < composite.pathCount(); ++i) {
    const int n = composite.GetPath(i, path);
    for (int j = 0; j < n; ++j) total += Vector2::Distance(path[j], path[(j + 1) % n]);
  }
  return total;
}

class CompositeCollider2DTest : public testsupport::HeadlessTest {
 protected:
  // A skip in SetUp keeps the test body from running, so the tests need no check of their own. The
  // base class has to be set up first.
  void SetUp() override {
    HeadlessTest::SetUp();
    if (!eng::physics_geometry::Available()) GTEST_SKIP() << "the geometry service is not built in";
  }

  // Fills the map before the colliders exist and returns the composite. map and tiles point at the
  // latest level only, and are stale from an unload of the scene until the next call.
  CompositeCollider2D* MakeLevel(const std::vector<TileCell>& cells, Vector2 cellSize = {1, 1}) {
    eng::GameObject* go = MakeObject("level", {0, 0});
    map = go->AddComponent<eng::Tilemap>();
    map->SetCellSize(cellSize);
    for (const TileCell& cell : cells) map->SetTile(cell, true);
    tiles = go->AddComponent<eng::TilemapCollider2D>();
    tiles->SetUsedByComposite(true);
    return go->AddComponent<CompositeCollider2D>();
  }

  eng::Tilemap* map = nullptr;
  eng::TilemapCollider2D* tiles = nullptr;
};

TEST_F(CompositeCollider2DTest, OutlineOfTileSets) {
  struct Case {
    const char* name;
    std::vector<TileCell> cells;
    int paths;
    int points;
    float perimeter;
  };
  // Points in the middle of a straight side are dropped, so a row of three cells has 4 points and
  // a perimeter of 3 + 1 + 3 + 1 = 8. The hole of the ring is a path of its own: 4 + 4 points and
  // 12 + 4 = 16 units.
  const std::vector<Case> cases = {
      {"single cell", {{0, 0}}, 1, 4, 4},
      {"L shape", {{0, 0}, {1, 0}, {0, 1}}, 1, 6, 8},
      {"row merges", {{0, 0}, {1, 0}, {2, 0}}, 1, 4, 8},
      {"two islands", {{0, 0}, {5, 5}}, 2, 8, 8},
      {"ring with a hole", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}, 2, 8, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world().UnloadScene();
    CompositeCollider2D* composite = MakeLevel(c.cells);
    // The outline is read before any frame has run; the fixtures are checked only after one.
    EXPECT_EQ(composite->pathCount(), c.paths);
    EXPECT_EQ(composite->pointCount(), c.points);
    EXPECT_NEAR(Perimeter(*composite), c.perimeter, 1e-4f);
    RunFrames(1);
    EXPECT_EQ(composite->fixtureCount(), c.points) << "one edge per outline segment";
    EXPECT_EQ(tiles->fixtureCount(), 0) << "the tile collider hands its cells to the composite";
  }
}

TEST_F(CompositeCollider2DTest, FollowsTileChangesAndCellSize) {
  CompositeCollider2D* composite = MakeLevel({{0, 0}, {1, 0}, {0, 1}}, {0.5f, 0.5f});
  // The L shape has a perimeter of 8 cell sides, each 0.5 long.
  EXPECT_NEAR(Perimeter(*composite), 4.0f, 1e-4f);
  map->SetTile({1, 1}, true);  // fills the L to a square
  EXPECT_EQ(composite->pointCount(), 4);
  map->ClearAllTiles();
  EXPECT_EQ(composite->pathCount(), 0);
  map->SetTile({3, 3}, true);
  RunFrames(1);
  // At cell size 0.5, cell (3, 3) covers 1.5 to 2 on both axes, so a ray going up at x = 1.75
  // meets the middle of its lower edge.
  EXPECT_TRUE(eng::Physics2D::Raycast({1.75f, 0}, {0, 1}, 10.0f));
  // There is one path, so index 1 is the first one out of range.
  EXPECT_THROW(composite->GetPath(1), std::out_of_range);

  tiles->SetUsedByComposite(false);  // the tile collider takes its cells back
  EXPECT_EQ(composite->pathCount(), 0);
  RunFrames(1);
  EXPECT_EQ(tiles->fixtureCount(), 1);
  EXPECT_EQ(composite->fixtureCount(), 0);

  // The tile collider outlives its map here and must drop the fixture it had; map may not be used
  // after this.
  eng::DestroyImmediate(map);  // no cells at all
  RunFrames(1);
  EXPECT_EQ(tiles->fixtureCount(), 0);
  EXPECT_FALSE(eng::Physics2D::Raycast({1.75f, 0}, {0, 1}, 10.0f));
}

// Edges have no inside and block from both sides.
TEST_F(CompositeCollider2DTest, OutlineEdgesAreTwoSided) {
  MakeLevel({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}});  // 3 x 2 block
  // Cast without a frame since the level was made, so the query itself has to see the new edges.
  // The block spans x from 0 to 3, which puts the far edge 1.5 away.
  const eng::RaycastHit2D fromInside = eng::Physics2D::Raycast({1.5f, 1.0f}, {1, 0});
  ASSERT_TRUE(fromInside);
  EXPECT_NEAR(fromInside.distance, 1.5f, 1e-4f) << "from inside the ray meets the far edge, not distance 0";
  const eng::RaycastHit2D fromOutside = eng::Physics2D::Raycast({5, 1.0f}, {-1, 0});
  ASSERT_TRUE(fromOutside);
  EXPECT_NEAR(fromOutside.point.x, 3.0f, 1e-4f);
  EXPECT_EQ(fromOutside.normal, Vector2(1, 0));

  // Bodies are held from above and, inside, from below.
  auto* above = physics_test::MakeDynamicBox("above", {1.5f, 3}, {0.5f, 0.5f});
  auto* inside = physics_test::MakeDynamicBox("inside", {1.5f, 1}, {0.5f, 0.5f});
  RunFrames(100);
  // The upper box rests on the outline's top, 2 + 0.25. The inner one falls through the hollow
  // interior to the bottom edge at 0 and rests at 0.25.
  EXPECT_NEAR(above->position().y, 2.25f, 0.02f);
  EXPECT_NEAR(inside->position().y, 0.25f, 0.02f);
}

}  // namespace
