// Groups, entries and owners: registering, unregistering, and owners that go away while registered.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry/boolean_ops.h"
#include "engine/geometry/shapes.h"
#include "light/polygon_manager_fixture.h"
#include "light/region_checks.h"

namespace {

using eng::PathsD;
using lighttest::OwnerComponent;
using lighttest::PlainOwner;
using lighttest::PolygonManagerTest;
using lighttest::ExactlySameRegion;

const PathsD kSquare{test::Rect(0, 0, 10, 10)};
const PathsD kBar{test::Rect(4, -1, 6, 11)};  // crosses the square: cuts 20 out of it

// Keeps the manager's order, so comparing the result checks the running order and not just which
// groups exist.
std::vector<std::string> Keys(const std::vector<PolygonNs::GamePolygonGroup*>& groups) {
  std::vector<std::string> keys;
  for (const auto* group : groups) keys.push_back(group->Key);
  return keys;
}

TEST_F(PolygonManagerTest, GroupsRunInAscendingPriorityThenCreationOrder) {
  AddOwner("zeta", kSquare);
  AddOwner("base", kSquare);
  AddOwner("base_changer", kBar);
  AddOwner("alpha", kSquare);
  // Read without a pass, so the order is already right after registration. "zeta" stays before
  // "alpha": equal priorities are not sorted by name.
  EXPECT_EQ(Keys(Manager().groups()), (std::vector<std::string>{"base_changer", "zeta", "base", "alpha"}));
  EXPECT_EQ(Group("base_changer").Piority, -1);
  EXPECT_EQ(Group("alpha").Piority, 0);
}

TEST_F(PolygonManagerTest, OwnersOfBaseGetTheirPolygonsBackUntilABaseChangerExists) {
  OwnerComponent* ground = AddOwner("base", kSquare);
  Pass();
  ASSERT_EQ(ground->received.size(), 1u);
  // Exact equality, not just the same region: without a source the influencer must not even
  // reorder points.
  EXPECT_EQ(ground->received.back(), kSquare) << "no group base_changer: unchanged";

  AddOwner("base_changer", kBar);
  // Counts from here, because the first pass already recomputed "base" once.
  const std::uint64_t before = Recomputed();
  Pass();
  EXPECT_EQ(Recomputed() - before, 2u) << "base_changer, then base in the same pass";
  ASSERT_EQ(ground->received.size(), 2u);
  // The bar crosses the full height, so the square falls into two pieces of 4 by 10, together 80.
  EXPECT_TRUE(ExactlySameRegion(ground->received.back(), eng::Difference(kSquare, kBar)));
  EXPECT_DOUBLE_EQ(eng::Area(ground->received.back()), 80.0);
}

TEST_F(PolygonManagerTest, AnOwnerRegisteredTwiceHasTwoEntriesAndUnregisterRemovesOne) {
  // Built by hand because the same owner has to be registered twice, while AddOwner registers as
  // it creates.
  auto* owner = eng::GameObject::Create("twice")->AddComponent<OwnerComponent>();
  owner->input = {test::Rect(0, 0, 1, 1)};
  Manager().RegistPolygonData("g", owner);
  Manager().RegistPolygonData("g", owner);
  Pass();
  EXPECT_EQ(Group("g").datas.size(), 2u);
  EXPECT_EQ(Group("g").cacheData.size(), 2u);
  EXPECT_EQ(owner->received.size(), 2u) << "each entry hands its result back";

  // One of the two entries goes, so the next pass hands back a single result and the total rises
  // from 2 to 3, not to 4.
  Manager().UnregistPolygonData("g", owner);
  Pass();
  EXPECT_EQ(Group("g").cacheData.size(), 1u) << "the owner still contributes once";
  EXPECT_EQ(owner->received.size(), 3u);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PolygonManagerTest, UnregisterFaultsAreLoggedAndChangeNothing) {
  OwnerComponent* member = AddOwner("g", kSquare, "member");
  // A live engine object that is never registered, so the lookup fails on membership and not on a
  // missing owner.
  auto* stranger = eng::GameObject::Create("stranger")->AddComponent<OwnerComponent>();
  // Clears the mark of the registration; the check of groupDirty at the end would otherwise say
  // nothing about the failed calls.
  Pass();
  const struct {
    std::string key;
    const PolygonNs::IGamePolygonOwner* owner;
    std::string message;
  } cases[] = {
      {"nope", member, "No Group to unregist:member (OwnerComponent)"},
      {"g", stranger, "No data to unregist:stranger (OwnerComponent)"},
      {"g", nullptr, "No data to unregist:null"},
  };
  for (const auto& c : cases) {
    // Each case must log exactly its own message, so the earlier ones are removed first.
    ClearLogs();
    Manager().UnregistPolygonData(c.key, c.owner);
    EXPECT_EQ(Errors(), std::vector<std::string>{c.message});
  }
  EXPECT_EQ(Group("g").datas.size(), 1u);
  EXPECT_FALSE(Group("g").groupDirty);
  // Only an argument for the lookup, which is used here because it reports a missing group by its
  // return value.
  PolygonNs::GamePolygonGroup* none = nullptr;
  EXPECT_FALSE(Manager().TryGetGroup("nope", none)) << "an unregister makes no group";
}

TEST_F(PolygonManagerTest, AGroupWhoseOwnersLeftStaysAndRecomputesToNothing) {
  OwnerComponent* owner = AddOwner("g", kSquare);
  Pass();
  // Recording starts after the first pass, so the list holds only the change caused by the owner
  // leaving.
  const std::vector<std::string>& changes = RecordGroupChanges();

  Manager().UnregistPolygonData("g", owner);
  Pass();
  // The group keeps its place with no entries. It still recomputes once, so that listeners and
  // readers learn that its polygons are gone.
  EXPECT_EQ(Keys(Manager().groups()), std::vector<std::string>{"g"});
  EXPECT_TRUE(Group("g").cacheData.empty());
  EXPECT_TRUE(Group("g").polygonAABBs.empty());
  EXPECT_EQ(changes, std::vector<std::string>{"g"});
  EXPECT_EQ(owner->received.size(), 1u) << "an owner that left is handed nothing";
}

// An owner destroyed while registered, without unregistering, each way an owner can go.
enum class Departure { DestroyedAtOnce, DestroyedAtFrameEnd, SharedReleased };

class DepartedOwners : public PolygonManagerTest, public ::testing::WithParamInterface<Departure> {};

TEST_P(DepartedOwners, AreDroppedAsAnUnregisterWouldDropThem) {
  OwnerComponent* ground = AddOwner("base", kSquare);
  OwnerComponent* component = nullptr;
  // Made for every parameter but registered only for SharedReleased; in the other two cases
  // component is the owner that departs.
  auto shared = std::make_shared<PlainOwner>();
  if (GetParam() == Departure::SharedReleased) {
    shared->input = kBar;
    Manager().RegistPolygonData("base_changer", shared);
  } else {
    component = AddOwner("base_changer", kBar, "light");
  }
  Pass();
  // Shows that the cut is in force before the owner goes, so the full square at the end can only
  // come from dropping it.
  ASSERT_DOUBLE_EQ(eng::Area(ground->received.back()), 80.0);

  switch (GetParam()) {
    case Departure::DestroyedAtOnce:
      eng::DestroyImmediate(component->gameObject());
      break;
    case Departure::DestroyedAtFrameEnd:
      eng::Destroy(component->gameObject());
      // This pass still sees a living owner, so it must run before the count is taken; the drop
      // belongs to the next pass.
      Pass();  // alive until the end of this frame
      break;
    case Departure::SharedReleased:
      // Releases the test's own reference. The entry must not keep the owner alive, or the group
      // would never empty.
      shared.reset();
      break;
  }
  // No unregister call is made: the next pass itself has to find that the owner is gone and mark
  // the group.
  const std::uint64_t before = Recomputed();
  Pass();
  EXPECT_TRUE(Group("base_changer").datas.empty());
  EXPECT_TRUE(Group("base_changer").cacheData.empty());
  EXPECT_EQ(Recomputed() - before, 2u) << "its group and the group that reads it";
  EXPECT_TRUE(ExactlySameRegion(ground->received.back(), kSquare)) << "the cut is gone";
  Pass();
  // A dead entry that stayed in the list would be found again here and cost two more recomputes.
  EXPECT_EQ(Recomputed() - before, 2u) << "dropped once, as by an unregister";
  EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(EachWay, DepartedOwners,
                         ::testing::Values(Departure::DestroyedAtOnce, Departure::DestroyedAtFrameEnd,
                                           Departure::SharedReleased),
                         [](const ::testing::TestParamInfo<Departure>& info) -> std::string {
                           // The returned text becomes part of the test's name, where GoogleTest
                           // accepts only letters, digits and underscores and wants each name
                           // once.
                           switch (info.param) {
                             case Departure::DestroyedAtOnce: return "DestroyedAtOnce";
                             case Departure::DestroyedAtFrameEnd: return "DestroyedAtFrameEnd";
                             case Departure::SharedReleased: return "SharedReleased";
                           }
                           // Reached only by a value outside the enum; the lambda must still
                           // return a string on that path.
                           return "Unknown";
                         });

TEST_F(PolygonManagerTest, OwnersThatAreNoEngineObjectsMustBeShared) {
  // Lives on the stack and is no engine object, so a bare pointer to it would give the manager no
  // way to notice its end.
  PlainOwner loose;
  loose.input = kSquare;
  Manager().RegistPolygonData("g", &loose);
  EXPECT_EQ(Errors(),
            std::vector<std::string>{"Polygon owner lighttest.PlainOwner is no engine object; regist it as a shared "
                                     "pointer:g"});
  // The refusal comes before a group is made, so the key "g" leaves no trace.
  EXPECT_TRUE(Manager().groups().empty());

  auto shared = std::make_shared<PlainOwner>();
  shared->input = kSquare;
  Manager().RegistPolygonData("g", shared);
  Pass();
  EXPECT_EQ(shared->received.size(), 1u);
  Manager().UnregistPolygonData("g", shared);
  // Checked without a pass: the entry leaves the list at once, and only the recompute waits for
  // the next pass.
  EXPECT_TRUE(Group("g").datas.empty());
}

}  // namespace
