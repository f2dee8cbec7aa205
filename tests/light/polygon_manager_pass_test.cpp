// The per-frame pass: polls, dirty marks and their propagation, events, and what owners are handed back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/geometry/boolean_ops.h"
#include "engine/geometry/shapes.h"
#include "light/polygon_manager_fixture.h"
#include "light/region_checks.h"
#include "light/template_influencer.h"

namespace {

using eng::PathsD;
using lighttest::OwnerComponent;
using lighttest::PolygonManagerTest;
using lighttest::ExactlySameRegion;
using PolygonNs::TemplateInfluencer;

const PathsD kSquare{test::Rect(0, 0, 10, 10)};

TEST_F(PolygonManagerTest, StillOwnersArePolledEveryFrameButCopiedOnlyOnChange) {
  OwnerComponent* owner = AddOwner("g", kSquare);
  EXPECT_EQ(owner->copies, 1) << "registration takes a copy";
  // Only the first of these frames recomputes, because of the mark the registration left; the
  // other two poll and stop there.
  RunFrames(3);
  EXPECT_EQ(owner->polls, 3);
  EXPECT_EQ(owner->copies, 1);
  EXPECT_EQ(owner->received.size(), 1u) << "recomputed once, for the registration";
  EXPECT_EQ(Recomputed(), 1u);

  const PathsD moved{test::Rect(1, 1, 2, 2)};
  owner->Set(moved);
  Pass();
  EXPECT_EQ(owner->copies, 2);
  // One clear over all four frames: ClearDirty answers a poll that returned true, and the
  // recompute caused by the registration did not call it.
  EXPECT_EQ(owner->clears, 1);
  ASSERT_EQ(owner->received.size(), 2u);
  EXPECT_EQ(owner->received.back(), moved);
  EXPECT_EQ(Group("g").cacheData, moved);
}

TEST_F(PolygonManagerTest, AnAlwaysDirtyOwnerRecomputesItsGroupEveryFrame) {
  OwnerComponent* owner = AddOwner("g", kSquare);
  // ClearDirty resets only the one-time flag, so this owner reports a change at every poll.
  owner->alwaysDirty = true;
  RunFrames(4);
  // Four and not five: in the first frame the registration's mark and the poll fall together into
  // one recompute.
  EXPECT_EQ(owner->received.size(), 4u);
  EXPECT_EQ(Recomputed(), 4u);
}

TEST_F(PolygonManagerTest, BaseIsCutByThisFramesBaseChanger) {
  OwnerComponent* ground = AddOwner("base", kSquare);
  OwnerComponent* light = AddOwner("base_changer", {test::Rect(-1, -1, 1, 1)});
  for (double x : {2.0, 5.5, 9.0, 30.0}) {
    // A beam one unit wide that reaches up to y = 4. At x = 2 it cuts a 1 by 4 notch from the
    // bottom edge and leaves 96 of 100; at x = 30 it misses the square, which must come back
    // whole.
    const PathsD beam{test::Rect(x - 0.5, -1, x + 0.5, 4)};
    light->Set(beam);
    const std::uint64_t before = Recomputed();
    Pass();
    // base_changer recomputes for its own change and marks "base", whose owner reported nothing.
    // In the first round both also carry their registration marks, which adds no further
    // recompute.
    EXPECT_EQ(Recomputed() - before, 2u);
    EXPECT_TRUE(ExactlySameRegion(ground->received.back(), eng::Difference(kSquare, beam))) << x;
    EXPECT_EQ(light->received.back(), beam) << "base_changer has no influencer of its own";
  }
}

// The renderer may skip the general triangulation only for ray strips that no influencer reshaped.
TEST_F(PolygonManagerTest, AGroupIsRayStripsWhenAllItsOwnersGiveThemAndNothingInfluencesIt) {
  OwnerComponent* light = AddOwner("base_changer", {test::Rect(-1, -1, 1, 1)});
  light->rayStrips = true;
  // Keeps the group recomputing, so the ray strip flag is worked out anew in each pass below.
  light->alwaysDirty = true;
  OwnerComponent* ground = AddOwner("base", kSquare);
  ground->rayStrips = true;
  ground->alwaysDirty = true;
  Pass();
  EXPECT_TRUE(Group("base_changer").rayStrips);
  // Its only owner gives ray strips, so the flag is lost through the influencer alone: a boolean
  // cut can leave any shape.
  EXPECT_FALSE(Group("base").rayStrips) << "cut by base_changer";

  // Joins with rayStrips at its default of false; one such owner among two is enough to turn the
  // flag off for the group.
  OwnerComponent* other = AddOwner("base_changer", {test::Rect(3, 3, 4, 4)}, "other");
  Pass();
  EXPECT_FALSE(Group("base_changer").rayStrips) << "an owner of general paths joined";
  Manager().UnregistPolygonData("base_changer", other);
  Pass();
  EXPECT_TRUE(Group("base_changer").rayStrips);
}

TEST_F(PolygonManagerTest, GroupChangesAreRaisedInPassOrderOncePerRecompute) {
  AddOwner("other", kSquare);
  AddOwner("base", kSquare);
  AddOwner("base_changer", {test::Rect(2, 2, 3, 3)});
  // Kept as a reference, so events of later passes show up in the same list without asking again.
  const std::vector<std::string>& changes = RecordGroupChanges();
  Pass();
  // base_changer was added last but has the lowest priority; the other two follow in creation
  // order. "base" is marked twice, by its registration and by base_changer's recompute, and is
  // still raised once.
  EXPECT_EQ(changes, (std::vector<std::string>{"base_changer", "other", "base"}));
  Pass();
  EXPECT_EQ(changes.size(), 3u) << "nothing dirty, nothing raised";
}

TEST_F(PolygonManagerTest, AGroupMarkedAfterItsTurnHandsOnItsEarlierResult) {
  // "early" reads "late", against the pass order: late's recompute marks early after early's turn.
  OwnerComponent* early = AddOwner("early", {test::Rect(0, 0, 1, 1)});
  // Created second at equal priority, so its turn comes after "early" in every pass of this test.
  OwnerComponent* late = AddOwner("late", {test::Rect(5, 5, 6, 6)});
  Manager().AddInfluencer("early", std::make_shared<TemplateInfluencer>("late", TemplateInfluencer::InfluenceType::Union));
  Pass();
  // A copy, because received grows in the next pass and a reference into it could dangle.
  const PathsD first = early->received.back();

  // In the next pass "early" passes its turn unmarked, then the recompute of "late" marks it.
  // Handing back follows the marks, so "early" gets its old result once more, and then the mark is
  // dropped.
  late->Set({test::Rect(7, 7, 8, 8)});
  Pass();
  ASSERT_EQ(early->received.size(), 2u) << "marked, so handed its result again";
  EXPECT_EQ(early->received.back(), first) << "but not recomputed in that pass";
  EXPECT_FALSE(Group("early").groupDirty);
  Pass();
  EXPECT_EQ(early->received.size(), 2u) << "the mark was cleared with the others";
}

// The one mark the end of the pass keeps: an entry that joined its group after the group's turn has no result
// yet, and the group's result lacks its polygons. Cleared like the others, neither would come until something else
// marked the group.
TEST_F(PolygonManagerTest, AnEntryThatJoinedAfterItsGroupsTurnIsComputedInTheNextPass) {
  AddOwner("base_changer", {test::Rect(20, 20, 21, 21)});
  AddOwner("base", kSquare);
  // Overlaps the square only in its corner from 0 to 1, so it takes away 1 of 100. The first
  // base_changer square and the fresh one lie far outside and cut nothing.
  const PathsD cutter{test::Rect(-1, -1, 1, 1)};
  const PathsD fresh{test::Rect(30, 30, 31, 31)};
  OwnerComponent* joinedPassedGroup = nullptr;
  OwnerComponent* joinedNewGroup = nullptr;
  // "base" runs after "base_changer": its change registers into the group already passed, and into a new group.
  EventManageNs::EventManager::AddListener<PolygonNs::GamePolygonEvent, std::string>(
      this, PolygonNs::GamePolygonEvent::OnGroupChange, [&](const std::string& key) {
        // "base" changes again in the second pass; without the second condition the listener would
        // register two more owners then and upset the counts below.
        if (key != "base" || joinedPassedGroup != nullptr) return;
        // Registers while the pass is still going through its groups, so the manager must cope
        // with both a longer entry list and a new group at this point.
        joinedPassedGroup = AddOwner("base_changer", cutter, "late cutter");
        joinedNewGroup = AddOwner("fresh", fresh, "late fresh");
      });
  Pass();
  // Stops here if the listener did not run, since the lines below use both pointers.
  ASSERT_NE(joinedPassedGroup, nullptr);
  EXPECT_TRUE(joinedPassedGroup->received.empty()) << "its group's turn had passed";
  EXPECT_TRUE(joinedNewGroup->received.empty()) << "its group was made after the pass began";
  EXPECT_TRUE(Group("base_changer").groupDirty);
  EXPECT_TRUE(Group("fresh").groupDirty);

  Pass();
  ASSERT_EQ(joinedPassedGroup->received.size(), 1u);
  EXPECT_EQ(joinedPassedGroup->received.back(), cutter);
  // Entries keep their order of joining, so the earlier square comes first; the comparison depends
  // on that order.
  EXPECT_EQ(Group("base_changer").cacheData, (PathsD{test::Rect(20, 20, 21, 21), cutter[0]}));
  // "base" was not marked when the first pass ended. It is base_changer's recompute in this pass
  // that marks it, and its turn comes later in the same pass.
  EXPECT_TRUE(ExactlySameRegion(Group("base").cacheData, eng::Difference(kSquare, cutter)))
      << "the late cutter reaches the groups that read its group";
  ASSERT_EQ(joinedNewGroup->received.size(), 1u);
  EXPECT_EQ(joinedNewGroup->received.back(), fresh);
  // The kept mark lasts only until the entry has a result; by now both late owners have theirs.
  for (const PolygonNs::GamePolygonGroup* group : Manager().groups()) EXPECT_FALSE(group->groupDirty) << group->Key;

  const std::uint64_t before = Recomputed();
  Pass();
  EXPECT_EQ(Recomputed(), before) << "every mark was cleared";
}

TEST_F(PolygonManagerTest, SetDirtyVisitsEachGroupOfACycleOnce) {
  for (const char* key : {"a", "b", "c", "d"}) AddOwner(key, kSquare);
  // The edges run a to b, b to c, c back to a, and c to itself, while "d" stands apart. A walk
  // that did not remember the groups it had visited would not end.
  Manager().AddGroupDependency("a", "b");
  Manager().AddGroupDependency("b", "c");
  Manager().AddGroupDependency("c", "a");
  Manager().AddGroupDependency("c", "c");
  Pass();
  const std::uint64_t before = Recomputed();

  // Starts in the middle of the cycle: "c" is reached from "b", and "a" only by way of "c".
  Manager().SetDirty("b");
  EXPECT_TRUE(Group("a").groupDirty);
  EXPECT_TRUE(Group("b").groupDirty);
  EXPECT_TRUE(Group("c").groupDirty);
  EXPECT_FALSE(Group("d").groupDirty);
  Pass();
  // The turns are a, b, c. When "c" is recomputed it marks "a" again, but that turn is over, so
  // the count stays at three and the end of the pass clears the mark.
  EXPECT_EQ(Recomputed() - before, 3u) << "each recompute marks the cycle again, which the pass survives";
  Pass();
  EXPECT_EQ(Recomputed() - before, 3u);
}

TEST_F(PolygonManagerTest, SetDirtyFollowsDependenciesOfKeysWithoutAGroup) {
  AddOwner("reader", kSquare);
  Manager().AddGroupDependency("ghost", "reader");
  // Clears the reader's registration mark first, so the mark checked below must have come through
  // "ghost".
  Pass();
  Manager().SetDirty("ghost");
  EXPECT_TRUE(Group("reader").groupDirty);
}

TEST_F(PolygonManagerTest, GroupDependenciesHaveNoDuplicatesAndEmptiedListsGo) {
  using Keys = std::vector<std::string>;
  ASSERT_NE(Manager().GroupDependents("base_changer"), nullptr);
  EXPECT_EQ(*Manager().GroupDependents("base_changer"), Keys{"base"}) << "the fixed influencer's dependency";

  Manager().AddGroupDependency("a", "b");
  Manager().AddGroupDependency("a", "b");
  Manager().AddGroupDependency("a", "c");
  EXPECT_EQ(*Manager().GroupDependents("a"), (Keys{"b", "c"}));
  Manager().RemoveGroupDependency("a", "b");
  // Neither an unknown dependent nor, in the next call, an unknown source disturbs the list.
  Manager().RemoveGroupDependency("a", "x");
  Manager().RemoveGroupDependency("nobody", "b");
  EXPECT_EQ(*Manager().GroupDependents("a"), Keys{"c"});
  // Taking out the last dependent removes the list itself, so the lookup gives null and not an
  // empty list.
  Manager().RemoveGroupDependency("a", "c");
  EXPECT_EQ(Manager().GroupDependents("a"), nullptr);
}

TEST_F(PolygonManagerTest, EmptyPathsAreLeftOutOfTheResultButOwnersGetThem) {
  const PathsD input{{}, test::Rect(0, 0, 1, 1), {}, test::Reversed(test::Rect(3, 3, 4, 4))};
  OwnerComponent* owner = AddOwner("g", input);
  Pass();
  const auto& group = Group("g");
  EXPECT_EQ(group.cacheData, (PathsD{input[1], input[3]}));
  // Boxes and orientations run parallel to cacheData, not to the input: index 1 belongs to
  // input[3], the clockwise square.
  EXPECT_EQ(group.polygonAABBs.size(), 2u);
  EXPECT_EQ(group.isClockwise, (std::vector<bool>{false, true}));
  EXPECT_EQ(owner->received.back(), input);
}

TEST_F(PolygonManagerTest, EveryOwnerGetsItsOwnResultNotTheGroups) {
  // The cutter spans x from 3 to 7 and takes a 1 by 1 corner from each square, so both owners end
  // with 15 of 16 and neither sees the other's part.
  OwnerComponent* left = AddOwner("base", {test::Rect(0, 0, 4, 4)});
  OwnerComponent* right = AddOwner("base", {test::Rect(6, 0, 10, 4)});
  AddOwner("base_changer", {test::Rect(3, -1, 7, 1)});
  Pass();
  EXPECT_TRUE(ExactlySameRegion(left->received.back(), eng::Difference({test::Rect(0, 0, 4, 4)}, {test::Rect(3, -1, 7, 1)})));
  EXPECT_TRUE(ExactlySameRegion(right->received.back(), eng::Difference({test::Rect(6, 0, 10, 4)}, {test::Rect(3, -1, 7, 1)})));
  PathsD both = left->received.back();
  both.insert(both.end(), right->received.back().begin(), right->received.back().end());
  // Compared path by path: the outputs are joined end to end, without a union over the owners.
  EXPECT_EQ(Group("base").cacheData, both) << "the group's result is the outputs in entry order";
}

}  // namespace
