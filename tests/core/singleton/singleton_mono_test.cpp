#include "core/singleton/singleton_mono.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "support/headless_fixture.h"

namespace monoprobe {

int inits = 0;

class Probe : public SingletonMono<Probe> {
 public:
  void Init() override { ++inits; }
};

class Tracked : public SingletonMonoLifeTime<Tracked> {};

}  // namespace monoprobe

namespace {

using eng::GameObject;
using eng::Ref;
using monoprobe::Probe;
using monoprobe::Tracked;

class Bystander : public eng::Behaviour {};

eng::Routine CountFrames(int* frames) {
  for (;;) {
    ++*frames;
    co_yield nullptr;
  }
}

class SingletonMonos : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    monoprobe::inits = 0;
  }
};

TEST_F(SingletonMonos, FirstInstanceCreatesAPersistentObjectWithInitDone) {
  Probe* probe = Probe::Instance();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(monoprobe::inits, 1) << "Init runs inside the first Instance";
  EXPECT_EQ(probe->gameObject()->name(), "SingletonMono.Probe");
  EXPECT_TRUE(probe->gameObject()->keptAcrossScenes());

  world().UnloadScene();
  EXPECT_EQ(Probe::Instance(), probe);
  EXPECT_EQ(monoprobe::inits, 1);
  EXPECT_EQ(world().objectCount(), 1u);
}

TEST_F(SingletonMonos, DuplicateOnAnotherObjectDestroysItsWholeObject) {
  auto* first = GameObject::Create("first");
  Probe* original = first->AddComponent<Probe>();
  auto* second = GameObject::Create("second");
  Ref<Bystander> bystander(second->AddComponent<Bystander>());
  second->AddComponent<Probe>();
  Ref<GameObject> secondRef(second);

  EXPECT_EQ(monoprobe::inits, 1) << "the duplicate runs no Init";
  EXPECT_EQ(Probe::Instance(), original);
  RunFrames(1);
  EXPECT_FALSE(secondRef);
  EXPECT_FALSE(bystander) << "the whole object goes, not only the duplicate component";
  EXPECT_EQ(Probe::Instance(), original) << "the duplicate's destruction leaves the instance alone";
}

TEST_F(SingletonMonos, RootComponentPlacedInTheSceneIsKept) {
  auto* placed = GameObject::Create("placed");
  Probe* probe = placed->AddComponent<Probe>();
  EXPECT_TRUE(placed->keptAcrossScenes());
  world().UnloadScene();
  EXPECT_EQ(Probe::Instance(), probe);
}

TEST_F(SingletonMonos, ComponentUnderAParentStaysWithItsScene) {
  auto* parent = GameObject::Create("level");
  auto* child = GameObject::Create("manager");
  child->transform()->SetParent(parent->transform());
  Probe* placed = child->AddComponent<Probe>();
  Ref<Probe> placedRef(placed);
  EXPECT_EQ(Probe::Instance(), placed);
  EXPECT_FALSE(parent->keptAcrossScenes());

  world().UnloadScene();
  EXPECT_FALSE(placedRef);
  Probe* fresh = Probe::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->gameObject()->name(), "SingletonMono.Probe");
  EXPECT_TRUE(fresh->gameObject()->keptAcrossScenes());
  EXPECT_EQ(monoprobe::inits, 2);
}

TEST_F(SingletonMonos, DestroyedInstanceIsRecreatedOnNextAccess) {
  Probe* first = Probe::Instance();
  eng::DestroyImmediate(first->gameObject());
  Probe* second = Probe::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(monoprobe::inits, 2);
  EXPECT_EQ(world().objectCount(), 1u);
}

TEST_F(SingletonMonos, GameToolManagerHostsRoutinesAcrossSceneLoads) {
  GameToolManager* tools = GameToolManager::Instance();
  EXPECT_EQ(tools->gameObject()->name(), "SingletonMono.GameToolManager");
  int frames = 0;
  tools->StartRoutine(CountFrames(&frames));
  world().UnloadScene();
  RunFrames(3);
  EXPECT_EQ(frames, 4) << "first step at start, then one per frame";
}

TEST_F(SingletonMonos, LifeTimeTracksOnlyTheFirstLiveComponent) {
  auto* a = GameObject::Create("a");
  Tracked* first = a->AddComponent<Tracked>();
  auto* b = GameObject::Create("b");
  b->AddComponent<Tracked>();
  Ref<GameObject> bRef(b);
  EXPECT_EQ(Tracked::Instance.get(), first);

  RunFrames(1);
  EXPECT_TRUE(bRef) << "a later duplicate is not destroyed";
  EXPECT_FALSE(a->keptAcrossScenes());

  eng::DestroyImmediate(b);
  EXPECT_EQ(Tracked::Instance.get(), first) << "destroying a non-instance changes nothing";
  auto* c = GameObject::Create("c");
  c->AddComponent<Tracked>();
  eng::DestroyImmediate(a);
  EXPECT_FALSE(Tracked::Instance) << "the instance is cleared, not handed to another component";
}

TEST_F(SingletonMonos, LifeTimeComponentsAreNotKeptAcrossSceneLoads) {
  GameObject::Create("a")->AddComponent<Tracked>();
  world().UnloadScene();
  EXPECT_FALSE(Tracked::Instance);
  EXPECT_EQ(world().objectCount(), 0u);
}

// Without an engine there is no running game.
TEST(SingletonMonoWithoutEngine, LogsAndReturnsNone) {
  ASSERT_FALSE(eng::Engine::HasCurrent());
  std::vector<std::string> errors;
  eng::Log::SetEcho(false);
  eng::Log::SetSink([&](const eng::LogRecord& r) {
    if (r.level == eng::LogLevel::Error) errors.push_back(r.message);
  });
  Probe* probe = Probe::Instance();
  eng::Log::SetSink({});
  eng::Log::SetEcho(true);
  EXPECT_EQ(probe, nullptr);
  EXPECT_EQ(errors, std::vector<std::string>{"无法在编辑器模式下使用SingletonMono:monoprobe.Probe"});
}

}  // namespace
