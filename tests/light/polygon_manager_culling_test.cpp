// The pass with bounding-box culling gives the regions the pass without it gives, on random scenes.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/geometry/shapes.h"
#include "light/polygon_manager_fixture.h"
#include "light/random_shapes.h"
#include "light/region_checks.h"
#include "light/template_influencer.h"

namespace {

using eng::PathsD;
using lighttest::OwnerComponent;
using lighttest::PolygonManagerTest;
using lighttest::RandomSet;
using lighttest::SameRegion;
using Type = PolygonNs::TemplateInfluencer::InfluenceType;

class PolygonManagerCullingTest : public PolygonManagerTest {
 protected:
  // A pass with culling, then the same pass without: every owner must get exactly the same region from both.
  void ExpectCullingChangesNothing(const std::vector<OwnerComponent*>& owners, int frame) {
    Manager().SetClipCulling(true);
    Pass();
    std::vector<PathsD> withCulling;
    for (const OwnerComponent* owner : owners) withCulling.push_back(owner->received.back());

    Manager().SetClipCulling(false);
    Manager().SetDirty("base");
    Pass();
    for (std::size_t i = 0; i < owners.size(); ++i) {
      EXPECT_TRUE(lighttest::ExactlySameRegion(withCulling[i], owners[i]->received.back(), frame))
          << "frame " << frame << ", owner " << i;
    }
  }
};

TEST_F(PolygonManagerCullingTest, CulledPassesMatchUnculledExactlyOnScenesWithoutCrossings) {
  std::mt19937 random(3);
  std::vector<OwnerComponent*> grounds;
  for (int i = 0; i < 12; ++i) grounds.push_back(AddOwner("base", lighttest::RandomSimpleSet(random, 2, 21)));
  OwnerComponent* light = AddOwner("base_changer", {});
  for (int frame = 0; frame < 30; ++frame) {
    light->Set(lighttest::RandomSimpleSet(random, 2, 21));
    ExpectCullingChangesNothing(grounds, frame);
  }
  EXPECT_GT(Manager().passStats().clips.culledOperations, 100u);
}

TEST_F(PolygonManagerTest, CulledPassesMatchUnculledUpToRoundingOnRandomScenes) {
  std::mt19937 random(77);
  // "mixed" reads the light with the other three booleans, and "base" too; "base" is made first, so it comes first.
  Manager().AddInfluencer("mixed", std::make_shared<PolygonNs::TemplateInfluencer>("base_changer", Type::Union));
  Manager().AddInfluencer("mixed", std::make_shared<PolygonNs::TemplateInfluencer>("base", Type::Xor));
  Manager().AddInfluencer("mixed", std::make_shared<PolygonNs::TemplateInfluencer>("base_changer", Type::Intersect));
  std::vector<OwnerComponent*> readers;
  for (int i = 0; i < 25; ++i) readers.push_back(AddOwner(i % 5 == 4 ? "mixed" : "base", RandomSet(random, 1, 2, 12)));
  OwnerComponent* light = AddOwner("base_changer", {});

  std::uint64_t culled = 0;
  for (int frame = 0; frame < 40; ++frame) {
    light->Set(RandomSet(random, 1, 3, 10));
    Manager().SetClipCulling(true);
    const auto before = Manager().passStats().clips;
    Pass();
    culled += Manager().passStats().clips.culledOperations - before.culledOperations;
    std::vector<PathsD> withCulling;
    for (const OwnerComponent* reader : readers) withCulling.push_back(reader->received.back());
    const PathsD baseWithCulling = Group("base").cacheData;

    Manager().SetClipCulling(false);
    Manager().SetDirty("base");
    Manager().SetDirty("mixed");
    Pass();
    for (std::size_t i = 0; i < readers.size(); ++i) {
      EXPECT_TRUE(SameRegion(withCulling[i], readers[i]->received.back(), frame)) << "frame " << frame << ", owner " << i;
    }
    EXPECT_TRUE(SameRegion(baseWithCulling, Group("base").cacheData, frame)) << "frame " << frame;
  }
  EXPECT_GT(culled, 200u) << "the scenes exercised the culling";
}

TEST_F(PolygonManagerCullingTest, LightInTheGroundsGapsAndHolesIsCulledThoughTheirBoundsCoverIt) {
  // Like a level's outline, each ground's bounds span every place the light goes: a comb with teeth [3k, 3k + 1] x
  // [1, 7] on a base [0, 30] x [0, 1], and a plate [0, 30] x [8, 14] with holes [3k + 1, 3k + 3] x [9, 13].
  eng::PathD comb{{0, 0}, {30, 0}, {30, 1}};
  PathsD plate{test::Rect(0, 8, 30, 14)};
  for (int k = 9; k >= 0; --k) comb.insert(comb.end(), {{3.0 * k + 1, 1}, {3.0 * k + 1, 7}, {3.0 * k, 7}, {3.0 * k, 1}});
  for (int k = 0; k < 9; ++k) plate.push_back(test::Reversed(test::Rect(3.0 * k + 1, 9, 3.0 * k + 3, 13)));
  std::vector<OwnerComponent*> grounds{AddOwner("base", {comb}), AddOwner("base", plate)};
  OwnerComponent* light = AddOwner("base_changer", {});

  // The far ground is culled by its bounds; the near one only when the light misses it.
  const struct {
    double dx, y, reach;
    std::uint64_t culls;
  } places[] = {
      {2, 4, 0.9, 2},     // in a gap of the comb
      {2, 11, 0.9, 2},    // in a hole of the plate
      {0.5, 4, 0.9, 1},   // over a tooth
      {0.5, 11, 0.4, 1},  // on the plate between two holes
  };
  std::mt19937 random(9);
  std::uniform_int_distribution<int> place(0, 3), slot(1, 8);
  std::uint64_t expectedCulls = 0, culls = 0;
  for (int frame = 0; frame < 40; ++frame) {
    const auto& at = places[place(random)];
    light->Set({lighttest::ShapeWithin(random, 3.0 * slot(random) + at.dx, at.y, at.reach)});
    expectedCulls += at.culls;
    const std::uint64_t before = Manager().passStats().clips.culledOperations;
    ExpectCullingChangesNothing(grounds, frame);
    // The unculled pass adds none.
    culls += Manager().passStats().clips.culledOperations - before;
  }
  EXPECT_EQ(culls, expectedCulls);
}

TEST_F(PolygonManagerTest, StillSubjectsAreNotClippedAgainWhileTheLightStaysAway) {
  std::mt19937 random(5);
  for (int i = 0; i < 10; ++i) AddOwner("base", RandomSet(random, 1, 1, 5));
  OwnerComponent* light = AddOwner("base_changer", {});
  for (double x : {100.0, 200.0, 300.0}) {
    light->Set({{{x, 0}, {x + 1, 0}, {x, 1}}});
    Pass();
  }
  // The first pass works out each owner's own union once; the far light never reaches Clipper.
  EXPECT_EQ(Manager().passStats().clips.clipperCalls, 10u);
  EXPECT_EQ(Manager().passStats().clips.culledOperations, 30u);
}

}  // namespace
