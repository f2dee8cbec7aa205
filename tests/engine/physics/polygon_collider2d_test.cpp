/*
 * Covers how PolygonCollider2D stores its paths and when it turns them into fixtures. Writes
 * change the stored paths at once, while the build waits, so tests usually write, run a frame and
 * then read counters, contacts or fixtures. Tests that depend on real shapes skip themselves when
 * the geometry service is absent; those that look at stored paths and counters run regardless.
 */
#include "engine/physics/polygon_collider2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics2d.h"
#include "engine/physics/physics_geometry.h"
#include "engine/physics/physics_scene.h"
#include "support/headless_fixture.h"

namespace {

using eng::PolygonCollider2D;
using eng::Vector2;
using physics_test::ContactRecorder;
using physics_test::MakeDynamicBox;
using physics_test::MakeObject;
using Path = std::vector<Vector2>;
using Events = std::vector<std::string>;

// Corners run counter-clockwise from (x0, y0), provided x0 < x1 and y0 < y1.
Path Rect(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

class PolygonCollider2DTest : public testsupport::HeadlessTest {};

// Shapes come from the geometry service; the path bookkeeping does not.
#define REQUIRE_GEOMETRY()                                                                        \
  if (!eng::physics_geometry::Available()) GTEST_SKIP() << "the geometry service is not built in"

TEST_F(PolygonCollider2DTest, PathDataIsKeptExactlyAsWritten) {
  auto* polygon = MakeObject("poly", {0, 0})->AddComponent<PolygonCollider2D>();
  const Path path = {{0.123456f, 0.1f}, {1.000001f, 0}, {0.5f, 0.987654f}};
  // The count has to be set first: SetPath accepts existing indices only, and slots not yet
  // written, such as 0 here, hold empty paths.
  polygon->SetPathCount(2);
  polygon->SetPath(1, path);
  EXPECT_EQ(polygon->pathCount(), 2);
  EXPECT_TRUE(polygon->GetPath(0).empty());
  // Starts with a stale point, so the size check below shows that GetPath replaces the contents
  // instead of appending.
  Path out = {{9, 9}};
  EXPECT_EQ(polygon->GetPath(1, out), 3);
  ASSERT_EQ(out.size(), path.size());
  for (std::size_t i = 0; i < path.size(); ++i) EXPECT_TRUE(out[i].ExactlyEquals(path[i]));
  // With two paths the valid indices are 0 and 1; reads and writes outside them throw.
  EXPECT_THROW(polygon->GetPath(2), std::out_of_range);
  EXPECT_THROW(polygon->SetPath(-1, path), std::out_of_range);
  polygon->SetPoints(path);
  EXPECT_EQ(polygon->pathCount(), 1);
  EXPECT_EQ(polygon->points().size(), 3u);
}

TEST_F(PolygonCollider2DTest, RewritingTheSameDataRebuildsNothing) {
  auto* polygon = MakeObject("poly", {0, 0})->AddComponent<PolygonCollider2D>();
  polygon->SetPathCount(2);
  polygon->SetPath(0, Rect(0, 0, 2, 1));
  polygon->SetPath(1, Rect(3, 0, 4, 1));
  RunFrames(1);
  const auto writes = polygon->writeCount();
  // Three writes came before the first frame, yet they count as one rebuild.
  ASSERT_EQ(polygon->rebuildCount(), 1u);

  for (int frame = 0; frame < 5; ++frame) {
    polygon->SetPathCount(2);
    polygon->SetPath(0, Rect(0, 0, 2, 1));
    polygon->SetPath(1, Rect(3, 0, 4, 1));
    RunFrames(1);
  }
  // The loop made 15 calls with unchanged values. Each is compared with the stored data and
  // dropped, so neither counter moves.
  EXPECT_EQ(polygon->writeCount(), writes);
  EXPECT_EQ(polygon->rebuildCount(), 1u);

  // Any difference in the floats counts, however small.
  polygon->SetPath(1, Rect(3, 0, 4, 1.0000001f));
  RunFrames(1);
  // The literal 1.0000001f rounds to the next float above 1, so even the smallest step counts as a
  // write.
  EXPECT_EQ(polygon->writeCount(), writes + 1);
  EXPECT_EQ(polygon->rebuildCount(), 2u);
}

TEST_F(PolygonCollider2DTest, SeveralWritesInOneFrameBuildOnce) {
  auto* polygon = MakeObject("poly", {0, 0})->AddComponent<PolygonCollider2D>();
  RunFrames(1);
  // Taken after a frame, so that whatever the empty collider built at creation stays out of the
  // count.
  const auto builds = polygon->rebuildCount();
  polygon->SetPathCount(3);
  for (int i = 0; i < 3; ++i) polygon->SetPath(i, Rect(2.0f * i, 0, 2.0f * i + 1, 1));
  RunFrames(1);
  EXPECT_EQ(polygon->rebuildCount(), builds + 1);
}

TEST_F(PolygonCollider2DTest, ShapeIsTheNonZeroUnionOfThePaths) {
  REQUIRE_GEOMETRY();
  auto* polygon = MakeObject("poly", {10, 0})->AddComponent<PolygonCollider2D>();
  polygon->SetPathCount(2);
  polygon->SetPath(0, Rect(0, 0, 2, 2));
  polygon->SetPath(1, Rect(1, 1, 3, 3));           // overlaps the first
  polygon->SetPoints({});                          // reset ...
  polygon->SetPathCount(3);                        // ... to three paths
  polygon->SetPath(0, Rect(0, 0, 2, 2));
  polygon->SetPath(1, Rect(1, 1, 3, 3));
  polygon->SetPath(2, {{0, 4}, {3, 4}, {3, 7}, {2, 7}, {2, 5}, {0, 5}});  // an L, concave
  struct Probe {
    Vector2 local;
    bool inside;
  };
  const Probe probes[] = {
      {{0.5f, 0.5f}, true},  {{1.5f, 1.5f}, true},  {{2.5f, 2.5f}, true},   // both squares and their overlap
      {{2.5f, 0.5f}, false}, {{0.5f, 2.5f}, false},                         // beside the overlap
      {{0.5f, 4.5f}, true},  {{2.5f, 6.5f}, true},  {{1.0f, 6.0f}, false},  // the L and its notch
  };
  for (const Probe& p : probes) {
    // OverlapPoint takes world positions, so the object's x of 10 is added: local (0.5, 0.5) is
    // probed at (10.5, 0.5). No frame has run since the writes, so the query itself must see the
    // pending paths.
    EXPECT_EQ(polygon->OverlapPoint(p.local + Vector2(10, 0)), p.inside) << p.local;
  }
  const eng::Bounds b = polygon->bounds();
  // The squares start at local x = 0, which is 10 in the world; the top of 7 comes from the L.
  EXPECT_NEAR(b.min().x, 10.0f, 1e-4f);
  EXPECT_NEAR(b.max().y, 7.0f, 1e-4f);
}

TEST_F(PolygonCollider2DTest, RebuildWithNewDataKeepsTheContact) {
  REQUIRE_GEOMETRY();
  auto* ground = MakeObject("ground", {0, 0})->AddComponent<PolygonCollider2D>();
  ground->SetPoints(Rect(-5, -1, 5, 0));
  auto* groundLog = ground->gameObject()->AddComponent<ContactRecorder>();
  auto* box = MakeDynamicBox("box", {0, 0.6f}, {1, 1});
  auto* boxLog = box->gameObject()->AddComponent<ContactRecorder>();
  RunFrames(30);
  // The box starts with its bottom at 0.6 - 0.5 = 0.1, so it falls a short way and enters once.
  ASSERT_EQ(boxLog->events, (Events{"CollisionEnter:ground"}));
  const auto builds = ground->rebuildCount();

  // New data under the box (wider, split in two paths) and the same top: new fixtures, same collider.
  ground->SetPathCount(2);
  // This path ends at x = 0.2 and the next begins at 0, so they overlap beneath the box, which
  // spans about -0.5 to 0.5, and leave no gap there.
  ground->SetPath(0, Rect(-8, -1, 0.2f, 0));
  ground->SetPath(1, Rect(0, -2, 8, 0));
  RunFrames(10);
  EXPECT_EQ(ground->rebuildCount(), builds + 1);
  EXPECT_EQ(boxLog->events, (Events{"CollisionEnter:ground"})) << "no exit and enter for a rebuild";
  EXPECT_EQ(groundLog->events, (Events{"CollisionEnter:box"}));
  // Silent logs alone could also mean that the contact was lost without a callback, so the live
  // contact and the resting height are checked too.
  EXPECT_GT(box->contactCount(), 0);
  EXPECT_NEAR(box->position().y, 0.5f, 0.02f);

  // Taking the floor away for real is an exit.
  ground->SetPath(0, Rect(-8, -1, -4, 0));
  // The floor now stops at x = -4 and resumes at 4, leaving nothing under the box.
  ground->SetPath(1, Rect(4, -1, 8, 0));
  RunFrames(10);
  EXPECT_EQ(boxLog->events, (Events{"CollisionEnter:ground", "CollisionExit:ground"}));
}

TEST_F(PolygonCollider2DTest, NonFinitePathIsLeftOutWithAnError) {
  REQUIRE_GEOMETRY();
  auto* polygon = MakeObject("poly", {0, 0})->AddComponent<PolygonCollider2D>();
  polygon->SetPathCount(2);
  polygon->SetPath(0, Rect(0, 0, 1, 1));
  // One NaN coordinate discards the whole of path 1, while path 0 must still produce fixtures.
  polygon->SetPath(1, {{5, 5}, {std::numeric_limits<float>::quiet_NaN(), 5}, {6, 6}});
  RunFrames(1);
  EXPECT_FALSE(Errors().empty());
  EXPECT_TRUE(polygon->OverlapPoint({0.5f, 0.5f}));
  EXPECT_GT(polygon->fixtureCount(), 0);
}

}  // namespace
