// The interaction manager's frame walk: exits before entries, box edges inside, and callbacks that change the
// registrations while the walk is under way.
#include "input/actor_interact_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "input/interact_test_support.h"
#include "support/headless_fixture.h"

namespace {

using interacttest::RecordingTarget;
using interacttest::TestActor;
using InputNs::ActorInteractManager;
using InputNs::IInteractTarget;
using Strings = std::vector<std::string>;

class InteractManagerTest : public testsupport::HeadlessTest {
 protected:
  ActorInteractManager& manager() { return *ActorInteractManager::Instance(); }

  RecordingTarget* Target(const std::string& name, eng::Vector3 position, eng::Vector2 range = {1, 1}) {
    eng::GameObject* object = eng::GameObject::Create(name);
    object->transform()->SetPosition(position);
    auto* target = object->AddComponent<RecordingTarget>();
    target->range = range;
    target->sent = &sent;
    manager().RegistInteractItem(target);
    return target;
  }
  TestActor* Actor(eng::Vector3 position) {
    eng::GameObject* object = eng::GameObject::Create("actor");
    object->transform()->SetPosition(position);
    return object->AddComponent<TestActor>();
  }
  Strings Take() {
    Strings out;
    out.swap(sent);
    return out;
  }
  std::vector<IInteractTarget*> Inside() {
    std::vector<IInteractTarget*> inside;
    for (const auto& target : manager().insideTargets()) inside.push_back(target.get());
    return inside;
  }

  Strings sent;
};

TEST_F(InteractManagerTest, BoxEdgesAreInsideAndDepthDoesNotCount) {
  struct Case {
    eng::Vector3 position;
    bool inside;
  };
  RecordingTarget* box = Target("box", {2, 3, 0}, {1.5f, 0.5f});
  TestActor* actor = Actor({0, 0, 0});
  for (const Case& c : {Case{{3.5f, 3, 0}, true}, Case{{0.5f, 2.5f, 9}, true}, Case{{3.5f, 3.5f, -4}, true},
                        Case{{3.51f, 3, 0}, false}, Case{{2, 2.49f, 0}, false}, Case{{2, 3, 100}, true}}) {
    actor->transform()->SetPosition(c.position);
    EXPECT_EQ(ActorInteractManager::CheckTarget(*box, *actor), c.inside) << c.position.ToString();
  }
}

TEST_F(InteractManagerTest, EntersAndExitsOncePerCrossing) {
  Target("door", {0, 0, 0});
  TestActor* actor = Actor({5, 0, 0});
  manager().SetActor(actor);
  RunFrames(2);
  EXPECT_EQ(Take(), Strings{});
  actor->transform()->SetPosition({0.5f, 0, 0});
  RunFrames(3);
  EXPECT_EQ(Take(), Strings{"enter door"});
  actor->transform()->SetPosition({-3, 0, 0});
  RunFrames(3);
  EXPECT_EQ(Take(), Strings{"exit door"});
}

TEST_F(InteractManagerTest, OverlappingTargetsEnterInRegistrationOrderAfterAllExits) {
  Target("left", {-2, 0, 0});
  Target("b", {0, 0, 0});
  Target("a", {0.5f, 0, 0});
  TestActor* actor = Actor({-2, 0, 0});
  manager().SetActor(actor);
  RunFrames(1);
  EXPECT_EQ(Take(), Strings{"enter left"});
  actor->transform()->SetPosition({0.2f, 0, 0});
  RunFrames(1);
  EXPECT_EQ(Take(), (Strings{"exit left", "enter b", "enter a"}));
}

TEST_F(InteractManagerTest, NoActorMeansNothingIsSentAndInsideTargetsStay) {
  RecordingTarget* door = Target("door", {0, 0, 0});
  TestActor* actor = Actor({0, 0, 0});
  manager().SetActor(actor);
  RunFrames(1);
  EXPECT_EQ(Take(), Strings{"enter door"});
  manager().SetActor(nullptr);
  actor->transform()->SetPosition({9, 0, 0});
  RunFrames(3);
  EXPECT_EQ(Take(), Strings{});
  EXPECT_EQ(Inside(), std::vector<IInteractTarget*>{door});

  // Unregistering without an actor sends nothing but still forgets the target.
  manager().UnregistInteractItem(door);
  EXPECT_EQ(Take(), Strings{});
  EXPECT_TRUE(Inside().empty());
}

// The actor is held weakly: once destroyed it counts as no actor.
TEST_F(InteractManagerTest, ADestroyedActorCountsAsNone) {
  Target("door", {0, 0, 0});
  TestActor* actor = Actor({3, 0, 0});
  manager().SetActor(actor);
  eng::Destroy(actor->gameObject());
  RunFrames(3);
  EXPECT_EQ(Take(), Strings{});
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(InteractManagerTest, RegisteringTwiceKeepsOneEntry) {
  RecordingTarget* door = Target("door", {0, 0, 0});
  manager().RegistInteractItem(door);
  EXPECT_EQ(manager().targets().size(), 1u);
  manager().SetActor(Actor({0, 0, 0}));
  RunFrames(1);
  EXPECT_EQ(Take(), Strings{"enter door"});
}

TEST_F(InteractManagerTest, UnregisteringWhileInsideSendsTheExitOnce) {
  RecordingTarget* door = Target("door", {0, 0, 0});
  manager().SetActor(Actor({0, 0, 0}));
  RunFrames(1);
  Take();
  manager().UnregistInteractItem(door);
  manager().UnregistInteractItem(door);
  RunFrames(2);
  EXPECT_EQ(Take(), Strings{"exit door"});
  EXPECT_TRUE(manager().targets().empty());
}

// A target that unregisters itself during its own entry is not kept inside, so it is never sent an exit.
TEST_F(InteractManagerTest, ATargetUnregisteredDuringItsOwnEntryIsNotKeptInside) {
  RecordingTarget* shy = Target("shy", {0, 0, 0});
  shy->duringEnter = [&] { manager().UnregistInteractItem(shy); };
  TestActor* actor = Actor({0, 0, 0});
  manager().SetActor(actor);
  RunFrames(1);
  EXPECT_TRUE(Inside().empty());
  actor->transform()->SetPosition({9, 0, 0});
  RunFrames(2);
  EXPECT_EQ(Take(), Strings{"enter shy"});
}

// The entry walk takes the count once, but an entry that unregisters later targets shortens the list under it.
TEST_F(InteractManagerTest, EntryWalkStopsAtTheShortenedList) {
  RecordingTarget* first = Target("first", {0, 0, 0});
  RecordingTarget* second = Target("second", {0, 0, 0});
  RecordingTarget* third = Target("third", {0, 0, 0});
  first->duringEnter = [&] {
    manager().UnregistInteractItem(second);
    manager().UnregistInteractItem(third);
  };
  manager().SetActor(Actor({0, 0, 0}));
  RunFrames(2);
  EXPECT_EQ(Take(), Strings{"enter first"});
  EXPECT_EQ(Inside(), std::vector<IInteractTarget*>{first});
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// An exit whose callback unregisters another inside target moves the list; the walk still removes the very target
// it tested, and the other gets its one exit from the unregistration.
TEST_F(InteractManagerTest, ExitWalkRemovesTheTargetItTested) {
  RecordingTarget* a = Target("a", {0, 0, 0});
  RecordingTarget* b = Target("b", {0, 0, 0}, {5, 5});
  RecordingTarget* c = Target("c", {0, 0, 0});
  TestActor* actor = Actor({0, 0, 0});
  manager().SetActor(actor);
  RunFrames(1);
  EXPECT_EQ(Take(), (Strings{"enter a", "enter b", "enter c"}));
  c->duringExit = [&] { manager().UnregistInteractItem(a); };
  actor->transform()->SetPosition({3, 0, 0});  // leaves a and c, stays in b
  RunFrames(1);
  EXPECT_EQ(Take(), (Strings{"exit c", "exit a"}));
  EXPECT_EQ(Inside(), std::vector<IInteractTarget*>{b});
}

// Identity and weak holding need engine objects: a plain object is refused with a clear error.
TEST_F(InteractManagerTest, TargetsAndActorsThatAreNoEngineObjectsAreRefused) {
  struct PlainTarget : InputNs::IInteractTarget {
    eng::Vector3 CheckPoint() const override { return {}; }
    eng::Vector2 CheckRange() const override { return {1, 1}; }
    void OnActorEnter(InputNs::IInteractActor*) override {}
    void OnActorExit(InputNs::IInteractActor*) override {}
  } plainTarget;
  struct PlainActor : InputNs::IInteractActor {
    eng::Vector3 Position() const override { return {}; }
  } plainActor;
  manager().RegistInteractItem(&plainTarget);
  manager().SetActor(&plainActor);
  EXPECT_TRUE(manager().targets().empty());
  EXPECT_EQ(Errors(), (Strings{"ActorInteractManager: an interact target must be a live engine object",
                               "ActorInteractManager: the actor must be a live engine object"}));
  RunFrames(1);
}

}  // namespace
