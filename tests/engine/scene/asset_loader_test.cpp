/*
 * Drives the asset loader through handles: a request returns one at once, and the work and its
 * callbacks happen at a completion point in a later frame, so tests step time with RunFrames.
 * Copies of a handle share one state, and releasing any copy ends it for all. Separate requests
 * for one address share the loaded asset, which lasts until the last of them is released. Failures
 * end up in the handle's status and message and in the error log. SetUp writes the files and the
 * catalog that the addresses are looked up in.
 */
#include "engine/scene/asset_loader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "asset_test_fixture.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/scene/prefab_asset.h"
#include "engine/scene/text_asset.h"

namespace {

using eng::AssetHandle;
using eng::AssetLoader;
using eng::AssetStatus;
using eng::GameObject;
using eng::PrefabAsset;
using eng::TextAsset;

// An empty behaviour, there only because a routine needs a component to run on.
class Host : public eng::Behaviour {};

// Callbacks and routines append to events, so one list shows their order across handles. Tests may
// overwrite the files written in SetUp, since loading reads them only when a request is carried
// out.
class AssetLoaderTest : public scenetest::AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    WriteAsset("prefabs/probe.json", R"({"name": "probe", "position": [1, 2, 0], "components": [{"type": "Probe"}]})");
    WriteAsset("data/note.txt", "first");
    WriteCatalog({{"probe", "prefabs/probe.json"}, {"note", "data/note.txt"}});
  }
  std::vector<std::string> events;
};

TEST_F(AssetLoaderTest, CompletesAtTheNextFramesCompletionPointNeverInsideTheCall) {
  AssetHandle<PrefabAsset> handle = AssetLoader::LoadAssetAsync<PrefabAsset>("probe");
  // Valid means that the handle stands for a request, not that the result is there: until
  // completion the status is None and the result null.
  EXPECT_TRUE(handle.IsValid());
  EXPECT_FALSE(handle.IsDone());
  EXPECT_EQ(handle.Status(), AssetStatus::None);
  EXPECT_EQ(handle.Result(), nullptr);
  RunFrames(1);
  ASSERT_TRUE(handle.IsDone());
  EXPECT_EQ(handle.Status(), AssetStatus::Succeeded);
  ASSERT_NE(handle.Result(), nullptr);
  EXPECT_EQ(handle.Result()->fileName(), "prefabs/probe.json");
}

TEST_F(AssetLoaderTest, TestDelayStretchesTheLoadingState) {
  // With a delay of 3 the handle is still pending after two frames and done after the third.
  AssetLoader::SetCompletionDelayFramesForTests(3);
  auto handle = AssetLoader::LoadAssetAsync<TextAsset>("note");
  RunFrames(2);
  EXPECT_FALSE(handle.IsDone());
  RunFrames(1);
  ASSERT_TRUE(handle.IsDone());
  EXPECT_EQ(handle.Result()->text(), "first");
  EXPECT_EQ(handle.Result()->name(), "note");
}

TEST_F(AssetLoaderTest, StartedInsideACallbackCompletesInALaterFrame) {
  auto first = AssetLoader::LoadAssetAsync<TextAsset>("note");
  AssetHandle<TextAsset> second;
  // The request is made in the middle of a completion point. It must wait for the next one, or a
  // callback that keeps loading could hold up the frame without end.
  first.Completed([&](const AssetHandle<TextAsset>&) { second = AssetLoader::LoadAssetAsync<TextAsset>("note"); });
  RunFrames(1);
  ASSERT_TRUE(second.IsValid());
  EXPECT_FALSE(second.IsDone());
  RunFrames(1);
  EXPECT_TRUE(second.IsDone());
}

TEST_F(AssetLoaderTest, CallbacksRunOnceInAttachOrderAndLateOnesAtTheNextPoint) {
  auto handle = AssetLoader::LoadAssetAsync<TextAsset>("note");
  handle.Completed([&](const AssetHandle<TextAsset>& h) { events.push_back("a:" + h.Result()->text()); });
  auto copy = handle;
  // Attached through a copy, yet it runs along with the original's callbacks and after them,
  // because both handles share one list.
  copy.Completed([&](const AssetHandle<TextAsset>& h) { events.push_back(h.IsDone() ? "b:done" : "b:not done"); });
  RunFrames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"a:first", "b:done"}));

  handle.Completed([&](const AssetHandle<TextAsset>&) { events.push_back("late"); });
  EXPECT_EQ(events.size(), 2u) << "never inline, even on a done handle";
  // One frame would be enough for the late callback; the further frames show that no callback runs
  // a second time.
  RunFrames(3);
  EXPECT_EQ(events, (std::vector<std::string>{"a:first", "b:done", "late"}));
}

TEST_F(AssetLoaderTest, CallbacksRunBeforeAnyRoutineSeesTheHandleDone) {
  auto handle = AssetLoader::LoadAssetAsync<PrefabAsset>("probe");
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  // The handle and the log are passed as parameters because a coroutine keeps its parameters in
  // its own frame. Captures would live in the lambda object, which is gone at the end of this
  // statement while the routine still runs.
  host->StartRoutine([](AssetHandle<PrefabAsset> h, std::vector<std::string>* log) -> eng::Routine {
    co_yield eng::RoutinePtr(h);
    log->push_back("yielding routine resumed");
  }(handle, &events));
  // The first routine waits by yielding the handle, this one by asking IsDone each frame; neither
  // may get ahead of the callback.
  host->StartRoutine([](AssetHandle<PrefabAsset> h, std::vector<std::string>* log) -> eng::Routine {
    while (!h.IsDone()) co_yield nullptr;
    log->push_back("polling routine saw done");
  }(handle, &events));
  handle.Completed([&](const AssetHandle<PrefabAsset>&) { events.push_back("callback"); });
  RunFrames(3);
  ASSERT_EQ(events.size(), 3u);
  // Only the first place is fixed; the order of the two routines after it is left open.
  EXPECT_EQ(events[0], "callback");
}

TEST_F(AssetLoaderTest, YieldedWaitIsBusyUntilDoneThenCarriesTheResult) {
  auto handle = AssetLoader::LoadAssetAsync<PrefabAsset>("probe");
  eng::RoutinePtr wait = handle;
  // MoveNext returning true means that the wait goes on.
  EXPECT_TRUE(wait->MoveNext());
  RunFrames(1);
  EXPECT_FALSE(wait->MoveNext());
  // The value must hold exactly a PrefabAsset*, since any_cast throws for any other type, even a
  // related pointer.
  EXPECT_EQ(std::any_cast<PrefabAsset*>(wait->Current().Value()), handle.Result());
  EXPECT_NE(handle.Result(), nullptr);
}

TEST_F(AssetLoaderTest, ReleaseInvalidatesEveryCopyAndFreesTheAsset) {
  auto handle = AssetLoader::LoadAssetAsync<TextAsset>("note");
  RunFrames(1);
  const auto copy = handle;
  // A Ref only watches: it does not keep the asset alive, and it tests false once the asset is
  // gone.
  eng::Ref<TextAsset> asset(handle.Result());
  // One release through a copy is enough, because copies do not count as separate holds.
  AssetLoader::Release(copy);
  EXPECT_FALSE(handle.IsValid());
  EXPECT_FALSE(copy.IsValid());
  EXPECT_EQ(handle.Result(), nullptr);
  EXPECT_FALSE(asset) << "no handle holds it any more";
  AssetLoader::Release(handle);  // a second release is harmless
}

TEST_F(AssetLoaderTest, ReleasedBeforeCompletionStillCallsBackAsInvalid) {
  auto handle = AssetLoader::InstantiateAsync("probe");
  handle.Completed([&](const AssetHandle<GameObject>& h) {
    events.push_back(std::string(h.IsValid() ? "valid" : "invalid") + (h.IsDone() ? " done" : " pending"));
  });
  // The request is dropped while pending, but code waiting on its callback must still hear of it.
  // So the callback runs at the next completion point, with a handle that is done but no longer
  // valid.
  AssetLoader::Release(handle);
  RunFrames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"invalid done"}));
  EXPECT_EQ(world().objectCount(), 0u) << "a released instantiation makes nothing";
  // The trace records the probe's lifecycle calls; an empty one shows that no instance was made
  // even for a moment.
  EXPECT_TRUE(scenetest::trace.empty());
}

TEST_F(AssetLoaderTest, FileIsReadOnceWhileAnyHandleHoldsIt) {
  auto a = AssetLoader::LoadAssetAsync<TextAsset>("note");
  auto b = AssetLoader::LoadAssetAsync<TextAsset>("note");
  RunFrames(1);
  EXPECT_EQ(a.Result(), b.Result());
  // The file changes while a and b hold the asset, so c must get the text already loaded, not the
  // new one.
  WriteAsset("data/note.txt", "second");
  auto c = AssetLoader::LoadAssetAsync<TextAsset>("note");
  RunFrames(1);
  EXPECT_EQ(c.Result()->text(), "first");
  AssetLoader::Release(a);
  AssetLoader::Release(b);
  EXPECT_NE(c.Result(), nullptr) << "still held by c";
  AssetLoader::Release(c);
  // With all three requests released the asset is gone, and this load has to read the file again.
  auto d = AssetLoader::LoadAssetAsync<TextAsset>("note");
  RunFrames(1);
  EXPECT_EQ(d.Result()->text(), "second");
}

TEST_F(AssetLoaderTest, InstantiateAsyncBuildsUnderTheParentAtCompletion) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->SetPosition(eng::Vector3(10, 0, 0));
  auto handle = AssetLoader::InstantiateAsync("probe", parent->transform());
  // Only the parent exists so far: nothing is built inside the call.
  EXPECT_EQ(world().objectCount(), 1u);
  EXPECT_TRUE(scenetest::trace.empty());
  RunFrames(1);
  GameObject* instance = handle.Result();
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->transform()->parent(), parent->transform());
  // The prefab's position is taken relative to the parent. Had it been read as a world position,
  // the parent at x 10 would have made the local x -9.
  EXPECT_EQ(instance->transform()->localPosition(), eng::Vector3(1, 2, 0));
  EXPECT_EQ(scenetest::trace, (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
}

TEST_F(AssetLoaderTest, ReleaseInstanceDestroysAndInvalidatesEveryCopy) {
  auto handle = AssetLoader::InstantiateAsync("probe");
  RunFrames(1);
  const auto copy = handle;
  GameObject* instance = handle.Result();
  eng::Ref<GameObject> ref(instance);
  EXPECT_TRUE(AssetLoader::ReleaseInstance(instance));
  EXPECT_FALSE(handle.IsValid());
  EXPECT_FALSE(copy.IsValid());
  // ReleaseInstance ends the handle at once, but the object itself goes only as the frame runs.
  RunFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(AssetLoader::ReleaseInstance(instance)) << "already released";
  // An object that the loader did not make is refused by the return value, without an error.
  EXPECT_FALSE(AssetLoader::ReleaseInstance(GameObject::Create("stranger")));
}

TEST_F(AssetLoaderTest, ReleasingAnAlreadyDestroyedInstanceIsHarmless) {
  auto handle = AssetLoader::InstantiateAsync("probe");
  RunFrames(1);
  GameObject* instance = handle.Result();
  eng::DestroyImmediate(instance);
  // Destroying the instance from outside empties the result but does not release the handle.
  EXPECT_EQ(handle.Result(), nullptr);
  // The loader still finds the handle by the instance it made, so the release succeeds and has
  // nothing left to destroy.
  EXPECT_TRUE(AssetLoader::ReleaseInstance(instance));
  EXPECT_FALSE(handle.IsValid());
  RunFrames(1);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(AssetLoaderTest, AnObjectAtADestroyedInstancesAddressIsNotTakenForIt) {
  auto handle = AssetLoader::InstantiateAsync("probe");
  RunFrames(1);
  GameObject* instance = handle.Result();
  // Kept as a plain address to compare with, since the object behind it is about to be destroyed.
  const void* address = instance;
  eng::DestroyImmediate(instance);
  // The allocator hands freed blocks of one size back soon; keep the objects made so none is freed meanwhile.
  GameObject* stranger = nullptr;
  for (int i = 0; i < 64 && !stranger; ++i) {
    GameObject* made = GameObject::Create("stranger");
    if (static_cast<const void*>(made) == address) stranger = made;
  }
  // Address reuse is up to the allocator. Without it there is nothing to check, so the test is
  // skipped rather than passed.
  if (!stranger) GTEST_SKIP() << "no new object took the destroyed instance's address";
  eng::Ref<GameObject> strangerRef(stranger);
  // The loader must tell objects apart by more than their address: going by that alone, this call
  // would release the probe's handle and destroy a stranger.
  EXPECT_FALSE(AssetLoader::ReleaseInstance(stranger));
  EXPECT_TRUE(handle.IsValid()) << "the destroyed instance's handle is still held";
  RunFrames(1);
  EXPECT_TRUE(strangerRef);
  AssetLoader::Release(handle);
  RunFrames(1);
  EXPECT_TRUE(strangerRef) << "releasing the handle leaves an object it did not make";
}

TEST_F(AssetLoaderTest, ReleasingAnInstantiationHandleDestroysItsInstance) {
  auto handle = AssetLoader::InstantiateAsync("probe");
  RunFrames(1);
  // The instance belongs to the handle, so releasing the handle counts as releasing the instance;
  // the Ref shows it gone after the next frame.
  eng::Ref<GameObject> instance(handle.Result());
  AssetLoader::Release(handle);
  RunFrames(1);
  EXPECT_FALSE(instance);
}

TEST_F(AssetLoaderTest, ParentDestroyedBeforeCompletionFails) {
  GameObject* parent = GameObject::Create("parent");
  auto handle = AssetLoader::InstantiateAsync("probe", parent->transform());
  // The parent disappears between the request and its completion. The request must fail then, not
  // build the instance at the top level.
  eng::DestroyImmediate(parent);
  RunFrames(1);
  EXPECT_EQ(handle.Status(), AssetStatus::Failed);
  EXPECT_EQ(handle.OperationException(), "cannot instantiate 'probe': its parent was destroyed");
  EXPECT_EQ(world().objectCount(), 0u);
}

TEST_F(AssetLoaderTest, ThrowingCallbackEndsOnlyItselfAndReachesTheStageLog) {
  auto first = AssetLoader::LoadAssetAsync<TextAsset>("note");
  auto second = AssetLoader::LoadAssetAsync<TextAsset>("note");
  first.Completed([&](const AssetHandle<TextAsset>&) { throw std::runtime_error("callback one failed"); });
  first.Completed([&](const AssetHandle<TextAsset>&) { events.push_back("first, second callback"); });
  second.Completed([&](const AssetHandle<TextAsset>&) { throw std::runtime_error("callback three failed"); });
  second.Completed([&](const AssetHandle<TextAsset>&) { events.push_back("second handle"); });
  RunFrames(1);
  // Each callback is guarded on its own: a throw stops neither the next callback of the same
  // handle nor those of another handle.
  EXPECT_EQ(events, (std::vector<std::string>{"first, second callback", "second handle"}));
  EXPECT_EQ(Errors(), (std::vector<std::string>{"callback one failed", "callback three failed"}));
}

// ---------------------------------------------------------------- failures

struct FailureCase {
  // The label becomes part of the test's name, where gtest allows only letters, digits and
  // underscores.
  const char* label;
  const char* address;
  const char* catalog;  // null: the fixture's catalog
  // Looked for anywhere inside the handle's message, so it may be just a part of it.
  const char* message;
};

class AssetLoaderFailure : public AssetLoaderTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AssetLoaderFailure, FailsWithTheMessageLoggedAndCallbacksRun) {
  const FailureCase& c = GetParam();
  WriteAsset("prefabs/broken.json", R"({"components": [{"type": "Nope"}]})");
  WriteAsset("prefabs/garbled.json", "{\n  \"name\": \n");
  if (c.catalog) {
    // Replaces the catalog that SetUp wrote.
    WriteAsset("catalog.json", c.catalog);
  } else {
    WriteCatalog({{"probe", "prefabs/probe.json"},
                  {"broken", "prefabs/broken.json"},
                  {"garbled", "prefabs/garbled.json"},
                  {"absent", "prefabs/absent.json"}});
  }
  // Instantiating passes through every step that can fail: reading the catalog, finding the
  // address, reading the file, parsing it and creating its components.
  auto handle = AssetLoader::InstantiateAsync(c.address);
  bool called = false;
  handle.Completed([&](const AssetHandle<GameObject>& h) { called = h.Status() == AssetStatus::Failed; });
  RunFrames(1);
  EXPECT_TRUE(called);
  EXPECT_TRUE(handle.IsDone());
  EXPECT_EQ(handle.Result(), nullptr);
  EXPECT_NE(handle.OperationException().find(c.message), std::string::npos) << handle.OperationException();
  // One failure gives exactly one log entry, with the same text as the handle carries.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0], handle.OperationException());
  EXPECT_EQ(world().objectCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssetLoaderFailure,
    ::testing::Values(
        FailureCase{"unknown_address", "nowhere", nullptr, "unknown asset address 'nowhere' (not in catalog.json)"},
        FailureCase{"missing_file", "absent", nullptr, "prefabs/absent.json: file not found"},
        FailureCase{"unknown_type", "broken", nullptr,
                    "prefabs/broken.json: components[0]: unknown component type 'Nope'"},
        FailureCase{"not_json", "garbled", nullptr, "prefabs/garbled.json: not valid JSON at byte 14 (line 3)"},
        FailureCase{"malformed_catalog", "probe", R"({"assets": []})",
                    "catalog.json: assets: expected an object, got array"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AssetLoaderTest, MissingCatalogFailsNamingIt) {
  // SetUp has already written a catalog, so it is removed before the first request.
  std::filesystem::remove(assetRoot() / "catalog.json");
  auto handle = AssetLoader::LoadAssetAsync<TextAsset>("note");
  RunFrames(1);
  EXPECT_EQ(handle.Status(), AssetStatus::Failed);
  // rfind with position 0 matches only at the start, so the message must begin with the catalog's
  // name.
  EXPECT_EQ(handle.OperationException().rfind("catalog.json: file not found", 0), 0u) << handle.OperationException();
}

}  // namespace
