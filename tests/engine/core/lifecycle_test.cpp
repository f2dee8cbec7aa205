/*
 * Checks which component hooks run, in what order and in which frame, as objects are created,
 * activated, moved, destroyed or kept across scenes. A recording component appends its object's
 * name and the hook to a shared trace, and the tests clear that trace at chosen points to compare
 * only what follows. Creating and activating objects runs hooks at once, while starting, updating
 * and ordinary destruction wait for frames to be stepped. Later tests cover the order of the
 * frame's stages, the fixed-step accumulator and quitting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "support/headless_fixture.h"

namespace {

using eng::GameObject;
using eng::Ref;

// Kept outside the fixture so that components, routines and stage hooks can all write to it; setup
// empties it because it outlives each test.
std::vector<std::string> trace;

// Records every hook with its object's name.
class Recorder : public eng::Behaviour {
 public:
  // Extra actions for a test to run inside a hook. They are called after the hook is noted, so an
  // action that throws still leaves its entry in the trace.
  std::function<void()> onStart, onUpdate, onAwake;

 protected:
  void Awake() override { Note("Awake"); if (onAwake) onAwake(); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); if (onStart) onStart(); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); if (onUpdate) onUpdate(); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { trace.push_back(name() + "." + hook); }
};

// The first step runs inside the start call and the second needs a later frame, which makes it
// visible whether the routine outlived its host.
eng::Routine TwoSteps() {
  trace.push_back("routine first step");
  co_yield nullptr;
  trace.push_back("routine second step");
}

class Lifecycle : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    trace.clear();
  }
};

TEST_F(Lifecycle, HooksRunInOrderAcrossFrames) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  // Awake and OnEnable have run by the time AddComponent returns; Start waits for the next frame.
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  trace.clear();
  RunFrames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  trace.clear();
  // Destruction is only scheduled here. The object still gets a full frame of updates, and its
  // disable and destroy hooks come after LateUpdate.
  eng::Destroy(go);
  Ref<GameObject> ref(go);
  EXPECT_TRUE(ref) << "alive until the end of the frame";
  RunFrames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable",
                                             "a.OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(world().objectCount(), 0u);
}

// The new object is created during Update, after the start stage has passed. It gets Awake and
// OnEnable at once but neither Update nor LateUpdate in that frame, because updates wait until
// Start has run.
TEST_F(Lifecycle, ComponentCreatedAfterStartStageWaitsForNextFrame) {
  auto* host = GameObject::Create("host");
  auto* recorder = host->AddComponent<Recorder>();
  bool added = false;
  recorder->onUpdate = [&] {
    if (added) return;
    added = true;
    GameObject::Create("late")->AddComponent<Recorder>();
  };
  RunFrames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"host.Awake", "host.OnEnable", "host.Start", "host.FixedUpdate",
                                             "host.Update", "late.Awake", "late.OnEnable", "host.LateUpdate"}));
  trace.clear();
  RunFrames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"late.Start", "host.FixedUpdate", "late.FixedUpdate", "host.Update",
                                             "late.Update", "host.LateUpdate", "late.LateUpdate"}));
}

// The start stage also picks up components added while it is running, so the child starts and
// receives all its updates in the same frame as its creator.
TEST_F(Lifecycle, ComponentCreatedDuringStartStageStartsInIt) {
  auto* host = GameObject::Create("host");
  host->AddComponent<Recorder>()->onStart = [] { GameObject::Create("child")->AddComponent<Recorder>(); };
  trace.clear();
  RunFrames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"host.Start", "child.Awake", "child.OnEnable", "child.Start",
                                             "host.FixedUpdate", "child.FixedUpdate", "host.Update", "child.Update",
                                             "host.LateUpdate", "child.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
  auto* parent = GameObject::Create("p");
  auto* child = GameObject::Create("c");
  child->transform()->SetParent(parent->transform());
  parent->SetActive(false);
  // The child gets its component before the parent does, yet on activation the parent's hooks run
  // first: the order follows the hierarchy and not the order of adding.
  child->AddComponent<Recorder>();
  parent->AddComponent<Recorder>();
  RunFrames(1);
  EXPECT_TRUE(trace.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  // The object's own flag is untouched by its parent's state, which is why switching the parent on
  // is enough to wake the child.
  EXPECT_TRUE(child->activeSelf());

  parent->SetActive(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
  trace.clear();
  parent->SetActive(false);
  EXPECT_EQ(trace, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
}

TEST_F(Lifecycle, DisabledBehaviourGetsNoUpdatesAndStartsWhenEnabled) {
  auto* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();
  // Awake and OnEnable ran in AddComponent, so disabling now holds back only Start and the
  // updates. Enabling later runs OnEnable again but not Awake, and Start follows in the next
  // frame.
  r->SetEnabled(false);
  trace.clear();
  RunFrames(2);
  EXPECT_TRUE(trace.empty());
  EXPECT_FALSE(r->started());
  EXPECT_FALSE(r->isActiveAndEnabled());
  r->SetEnabled(true);
  RunFrames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, ThrowingHookIsLoggedAndTheFrameGoesOn) {
  auto* a = GameObject::Create("a")->AddComponent<Recorder>();
  GameObject::Create("b")->AddComponent<Recorder>();
  // The exception must cost only the rest of this one hook: the other object's Update and even the
  // thrower's own LateUpdate still run in the same frame.
  a->onUpdate = [] { throw std::runtime_error("boom in update"); };
  trace.clear();
  RunFrames(1);
  EXPECT_EQ(Errors(), std::vector<std::string>{"boom in update"});
  EXPECT_NE(std::find(trace.begin(), trace.end(), "b.Update"), trace.end());
  EXPECT_NE(std::find(trace.begin(), trace.end(), "a.LateUpdate"), trace.end());
}

TEST_F(Lifecycle, ThrowingAwakeInsideAddComponentIsCaught) {
  auto* go = GameObject::Create("a");
  auto* recorder = go->AddComponent<Recorder>();
  recorder->onAwake = [] { throw std::runtime_error("not used"); };
  Recorder* second = nullptr;
  EXPECT_NO_THROW(second = go->AddComponent<Recorder>());
  ASSERT_NE(second, nullptr);
}

TEST_F(Lifecycle, DestroyImmediateRunsHooksAtOnce) {
  auto* parent = GameObject::Create("p");
  auto* child = GameObject::Create("c");
  child->transform()->SetParent(parent->transform());
  parent->AddComponent<Recorder>();
  child->AddComponent<Recorder>();
  Ref<GameObject> childRef(child);
  trace.clear();
  // No frame is needed. The whole tree is disabled before any part of it is destroyed, parent
  // first in both passes, so no object is destroyed while another in the tree is still enabled.
  // The raw pointers are invalid after this call; only the Ref can still be asked.
  eng::DestroyImmediate(parent);
  EXPECT_EQ(trace, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(world().roots().empty());
}

TEST_F(Lifecycle, DestroyedComponentLeavesItsObject) {
  auto* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();
  Ref<Recorder> ref(r);
  // Only the component is scheduled for destruction; its object stays usable and simply no longer
  // finds it.
  eng::Destroy(r);
  RunFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  // Going through an emptied Ref throws instead of reaching freed memory.
  EXPECT_THROW(ref->name(), eng::MissingReferenceError);
}

TEST_F(Lifecycle, UnloadSceneKeepsOnlyObjectsMarkedToSurvive) {
  auto* kept = GameObject::Create("kept");
  auto* child = GameObject::Create("child");
  child->transform()->SetParent(kept->transform());
  // Only the parent is marked, but the mark covers its subtree, as the check on the child shows.
  eng::DontDestroyOnLoad(kept);
  Ref<GameObject> gone(GameObject::Create("gone"));
  // The unmarked object is gone when this returns, without a frame being stepped.
  world().UnloadScene();
  EXPECT_FALSE(gone);
  // An ASSERT, because the next line indexes the list. The surviving child is not counted, since
  // it is not a root.
  ASSERT_EQ(world().roots().size(), 1u);
  EXPECT_EQ(world().roots()[0]->gameObject(), kept);
  EXPECT_TRUE(child->keptAcrossScenes());
}

TEST_F(Lifecycle, ObjectsUnderConstructionRunNoHooksUntilFinished) {
  // The last argument leaves the root under construction. The child is created without it but
  // belongs to the same unfinished tree, so its hooks are held back too.
  auto* root = world().CreateObject("root", nullptr, true);
  auto* child = world().CreateObject("kid", root->transform());
  root->AddComponent<Recorder>();
  child->AddComponent<Recorder>();
  EXPECT_TRUE(trace.empty());
  // Finishing the root releases the whole tree, running each object's Awake and OnEnable before
  // going on to its child.
  world().FinishConstruction(root);
  EXPECT_EQ(trace, (std::vector<std::string>{"root.Awake", "root.OnEnable", "kid.Awake", "kid.OnEnable"}));
}

// An object's activity, once asked, follows every change that reaches it: its ancestors switched off and on, its
// move under an inactive or active parent, and the end of its tree's construction.
TEST_F(Lifecycle, ActivityInTheHierarchyFollowsEveryChangeAboveAnObject) {
  auto* top = GameObject::Create("top");
  auto* middle = GameObject::Create("middle");
  auto* leaf = GameObject::Create("leaf");
  auto* elsewhere = GameObject::Create("elsewhere");
  middle->transform()->SetParent(top->transform(), false);
  leaf->transform()->SetParent(middle->transform(), false);
  // Asking before the changes matters: an answer remembered from here must not survive the
  // switches and moves that follow.
  EXPECT_TRUE(leaf->activeInHierarchy());
  top->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_FALSE(middle->activeInHierarchy());
  elsewhere->SetActive(false);
  // Leaving the inactive tree makes the leaf active at once, although the top is still off.
  leaf->transform()->SetParent(nullptr, false);
  EXPECT_TRUE(leaf->activeInHierarchy()) << "a root now";
  leaf->transform()->SetParent(elsewhere->transform(), false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  elsewhere->SetActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy());
  top->SetActive(true);
  EXPECT_TRUE(middle->activeInHierarchy());

  auto* root = world().CreateObject("root", nullptr, true);
  auto* kid = world().CreateObject("kid", root->transform());
  EXPECT_FALSE(kid->activeInHierarchy()) << "under construction";
  world().FinishConstruction(root);
  EXPECT_TRUE(kid->activeInHierarchy());
}

// ---------------------------------------------------------------- frame order and time

TEST_F(Lifecycle, FrameStagesRunInTheirFixedOrder) {
  using eng::Stage;
  const std::pair<Stage, const char*> stages[] = {{Stage::Input, "input"},     {Stage::AssetCompletion, "assets"},
                                                  {Stage::PhysicsStep, "physics"}, {Stage::Tweens, "tweens"},
                                                  {Stage::Camera, "camera"},   {Stage::Layout, "layout"},
                                                  {Stage::Draw, "draw"}};
  // The label is copied into each hook because the loop's binding is gone by the time the stage
  // runs; the text it points to is a literal and lasts.
  for (auto [stage, label] : stages) engine().AddStageHook(stage, [label = label] { trace.push_back(label); });
  auto* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();
  r->onUpdate = [r] { r->StartRoutine(TwoSteps()); };
  // Destroying before the frame shows that the object still passes through every stage and goes
  // only after drawing. The routine's second step therefore never appears.
  eng::Destroy(go);
  trace.clear();
  RunFrames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"input", "assets", "a.Start", "a.FixedUpdate", "physics", "a.Update",
                                             "routine first step", "tweens", "a.LateUpdate", "camera", "layout", "draw",
                                             "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, FixedStepsFollowTheAccumulatorAndTimeReadsAsSpecified) {
  int steps = 0;
  // Starting from -1, which no expected value equals, makes the checks fail if the hook never
  // runs.
  float fixedTimeInStep = -1, deltaInStep = -1, unscaledInStep = -1;
  engine().AddStageHook(eng::Stage::PhysicsStep, [&] {
    ++steps;
    fixedTimeInStep = eng::Time::fixedTime();
    deltaInStep = eng::Time::deltaTime();
    unscaledInStep = eng::Time::unscaledDeltaTime();
  });
  // With a fixed step of 0.02, a frame of 0.05 holds two steps and carries 0.01 over. Inside a
  // step deltaTime reads as the fixed 0.02, while the unscaled value stays that of the frame,
  // 0.05.
  engine().Step(0.05f);
  EXPECT_EQ(steps, 2);
  EXPECT_FLOAT_EQ(fixedTimeInStep, 0.04f);
  EXPECT_FLOAT_EQ(deltaInStep, 0.02f);
  EXPECT_FLOAT_EQ(unscaledInStep, 0.05f);
  EXPECT_FLOAT_EQ(eng::Time::fixedTime(), 0.04f) << "readable outside the step";
  // Once the steps are done, deltaTime is the frame's own again.
  EXPECT_FLOAT_EQ(eng::Time::deltaTime(), 0.05f);
  engine().Step(0.01f);
  EXPECT_EQ(steps, 3) << "the 0.01 carried over completes a step";

  // At half speed a frame of 0.04 adds 0.02 of game time, enough for one more step. One fixed step
  // then takes 0.02 / 0.5 = 0.04 of real time, which is what fixedUnscaledDeltaTime reports.
  eng::Time::SetTimeScale(0.5f);
  engine().Step(0.04f);
  EXPECT_EQ(steps, 4);
  EXPECT_FLOAT_EQ(eng::Time::deltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(eng::Time::unscaledDeltaTime(), 0.04f);
  EXPECT_FLOAT_EQ(eng::Time::fixedUnscaledDeltaTime(), 0.04f);
  EXPECT_EQ(eng::Time::frameCount(), 3);
  // Game time sums the scaled frames, so the last one counts as 0.02 and not 0.04.
  EXPECT_FLOAT_EQ(eng::Time::time(), 0.05f + 0.01f + 0.02f);
}

TEST_F(Lifecycle, QuitIsRequestedThroughTheApplication) {
  EXPECT_TRUE(eng::Application::isPlaying());
  EXPECT_FALSE(engine().quitRequested());
  // Only sets a request on the engine; nothing is torn down by the call itself.
  eng::Application::Quit();
  EXPECT_TRUE(engine().quitRequested());
}

// Quitting is at once for the game: the loop sees the request after this frame, and the engine then goes without
// calling a single disable or destroy hook, so nothing gets a chance to save or clean up.
TEST_F(Lifecycle, QuitFromAHookEndsTheRunWithoutFurtherHooks) {
  trace.clear();
  {
    // A second engine becomes the current one while it lives, so the object below is created in it
    // and the quit request goes to it, not to the fixture's engine.
    eng::Engine quitting;
    auto* recorder = GameObject::Create("quitter")->AddComponent<Recorder>();
    recorder->onUpdate = [] { eng::Application::Quit(); };
    quitting.Step(0.02f);
    EXPECT_TRUE(quitting.quitRequested());
    EXPECT_FALSE(engine().quitRequested()) << "the request is the running engine's";
    // Cleared just before the engine leaves its scope, so anything in the trace afterwards was
    // added by its destruction.
    trace.clear();
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty
  // trace.
  EXPECT_TRUE(trace.empty()) << trace.front();
}

}  // namespace
