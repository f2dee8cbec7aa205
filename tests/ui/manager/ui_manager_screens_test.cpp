// Screens by type: the module's own load, a screen's load and release timing, reloading during a release,
// ReleaseAll, ForceCreate and Unload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/module/i_module.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "ui/manager/ui_manager.h"
#include "ui/ui_test_support.h"

namespace uitest {
namespace {

using eng::GameObject;

// Builds the form of a trace entry, such as "ChoiceUI loaded@12", so a comparison checks the frame
// as well as the event.
std::string At(const std::string& what, long long frame) { return what + "@" + std::to_string(frame); }

class UIManagerScreensTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // A fatal failure inside BringUp returns only from BringUp, so it has to be caught here to
    // stop the set-up as well. Listening starts afterwards, once the manager is up.
    ASSERT_NO_FATAL_FAILURE(BringUp());
    ListenToEvents();
  }
};

TEST_F(UIManagerScreensTest, LoadKeepsTheRootAcrossScenesAndTakesTheMainCameraAsUICamera) {
  const GameLib::UI::UICanvas* canvas = ui().UICanvas.get();
  EXPECT_EQ(canvas->gameObject()->name(), "Canvas") << "found in the root's children";
  EXPECT_TRUE(canvas->transform()->root()->gameObject()->keptAcrossScenes());
  EXPECT_EQ(ui().UICamera(), camera->GetComponent<eng::Camera>());
  EXPECT_EQ(canvas->Canvas()->worldCamera.get(), ui().UICamera()) << "the canvas draws through the UI camera";
  EXPECT_EQ(canvas->MainParent()->gameObject()->name(), "MainParent");
  EXPECT_EQ(canvas->FreeParent()->gameObject()->name(), "FreeParent");
  EXPECT_EQ(canvas->CacheParent()->gameObject()->name(), "CacheParent");
}

TEST(UIManagerLoadTest, TheRootAssetIsAtTheFixedCatalogAddress) {
  EXPECT_EQ(GameLib::UIManager::uicanvasPath, "ui/UICanvas");
}

// Uses the plain UITest set-up without BringUp, because its test steps the module's load by hand.
class UIManagerModuleLoadTest : public UITest {};

TEST_F(UIManagerModuleLoadTest, TheLoadRoutineLastsUntilTheRootAssetIsInstantiated) {
  WriteUIAssets();
  eng::RoutinePtr loading = static_cast<GameLib::IModule&>(ui()).Load();
  // There are two routines: the outer one yields the module's own and must not end before it. No
  // scheduler drives them here, so the test advances each by calling MoveNext itself.
  ASSERT_TRUE(loading->MoveNext()) << "the module's own routine is yielded";
  const eng::RoutinePtr own = loading->Current().AsRoutine();
  ASSERT_TRUE(own);
  // This first step starts the instantiation. Its result is not there yet, so the routine stays
  // busy and UICanvas is still empty.
  EXPECT_TRUE(own->MoveNext()) << "busy inside the call that started the instantiation";
  EXPECT_FALSE(ui().UICanvas);
  RunFrames(1);
  EXPECT_TRUE(ui().UICanvas) << "the completion callback runs before the routine sees the handle done";
  // The inner routine has to be stepped to its end first; only then may the outer one finish.
  EXPECT_FALSE(own->MoveNext());
  EXPECT_FALSE(loading->MoveNext());
  EXPECT_TRUE(ui().IsReady());
}

// With a load called in frame 10 the screen and the bus are told in frame 11. With a release
// called in frame 20 the event carries 20, the screen's release note 21, and the callback and the
// destruction 22, in that order.
TEST_F(UIManagerScreensTest, ScreenLoadsInTheNextFrameAndGoesTwoPassesAfterItsRelease) {
  const long long start = eng::Time::frameCount();
  const GameLib::UIManager::RunnerPtr loading = ui().LoadUI(UIType::ChoiceUI);
  ASSERT_TRUE(loading);
  // The entry exists from the call on, which is why the second LoadUI is refused, but GetUI has no
  // object to hand out yet.
  EXPECT_EQ(ui().GetUI<ProbeScreen>(UIType::ChoiceUI), nullptr) << "nothing until the instance exists";
  EXPECT_EQ(ui().LoadUI(UIType::ChoiceUI), nullptr) << "already loading";
  EXPECT_TRUE(trace.empty());

  RunFrames(1);
  ProbeScreen* screen = ui().GetUI<ProbeScreen>(UIType::ChoiceUI);
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(loading->IsBusy());
  EXPECT_EQ(screen->transform()->parent(), ui().UICanvas->FreeParent()->transform());
  ASSERT_TRUE(screen->Controller);
  EXPECT_EQ(screen->Controller->uiType, UIType::ChoiceUI);
  // The entry is there, but GetUI also checks the class asked for and gives null on a mismatch
  // instead of a wrongly typed pointer.
  EXPECT_EQ(ui().GetUI<ProbeMainScreen>(UIType::ChoiceUI), nullptr) << "a screen of another class";
  EXPECT_EQ(trace, (Trace{At("ChoiceUI loaded", start + 1), At("OnUILoad ChoiceUI", start + 1)}));

  EXPECT_EQ(ui().LoadUI(UIType::ChoiceUI), nullptr) << "already loaded";
  RunFrames(1);
  EXPECT_EQ(trace.size(), 2u) << "a refused load raises nothing";

  trace.clear();
  const long long release = eng::Time::frameCount();
  // Taken while the screen is still reachable: after the release GetUI returns null, and the
  // screen pointer must not be used once the object is gone.
  const eng::Ref<GameObject> object(screen->gameObject());
  const eng::RoutinePtr wait = ui().ReleaseUI(UIType::ChoiceUI, [] { Note("callback"); });
  EXPECT_EQ(trace, (Trace{At("OnUIRelease ChoiceUI", release)})) << "raised before ReleaseUI returns";
  EXPECT_TRUE(object);
  EXPECT_EQ(ui().GetUI<ProbeScreen>(UIType::ChoiceUI), nullptr) << "the entry goes at once";
  EXPECT_TRUE(wait->MoveNext());

  RunFrames(1);
  EXPECT_TRUE(object) << "the release process needs a second pass";
  EXPECT_TRUE(wait->MoveNext());
  RunFrames(1);
  EXPECT_FALSE(object);
  EXPECT_FALSE(wait->MoveNext());
  // The callback is noted before the destruction although both fall in the same frame, so a
  // callback runs before the screen's object has gone.
  EXPECT_EQ(trace, (Trace{At("OnUIRelease ChoiceUI", release), At("ChoiceUI released", release + 1),
                          At("callback", release + 2), At("ChoiceUI destroyed", release + 2)}));
}

TEST_F(UIManagerScreensTest, ReleasingATypeWithNoEntryCallsBackAtOnceAndItsWaitEndsAtItsFirstTest) {
  bool called = false;
  // The flag is read before the routine is stepped, which proves that the callback ran inside
  // ReleaseUI.
  const eng::RoutinePtr wait = ui().ReleaseUI(UIType::HallUI, [&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_FALSE(wait->MoveNext());
  EXPECT_FALSE(ui().ReleaseUI(UIType::HallUI)->MoveNext());
  EXPECT_TRUE(trace.empty()) << "no event for a type that is not loaded";
}

// A release frees the entry at once but the object lives for two more passes, while a new instance
// needs only one. After one frame both exist; after the second only the new one is left.
TEST_F(UIManagerScreensTest, ATypeWhoseReleaseHasStartedLoadsAgainAtOnceAndBothInstancesCoexist) {
  RunUntilDone(ui().LoadUI(UIType::ChoiceUI));
  const eng::Ref<GameObject> old(ScreenObject(UIType::ChoiceUI));
  ui().ReleaseUI(UIType::ChoiceUI);
  // No frame runs between the release and this load, so the old object is certainly still there.
  ASSERT_TRUE(ui().LoadUI(UIType::ChoiceUI));
  RunFrames(1);
  const eng::Ref<GameObject> fresh(ScreenObject(UIType::ChoiceUI));
  ASSERT_TRUE(fresh);
  EXPECT_TRUE(old);
  EXPECT_NE(fresh.get(), old.get());
  RunFrames(1);
  EXPECT_FALSE(old);
  EXPECT_TRUE(fresh);
  // The end of the old release must not take away the entry that now belongs to the new instance.
  EXPECT_EQ(ScreenObject(UIType::ChoiceUI), fresh.get());
}

TEST_F(UIManagerScreensTest, ReleaseAllReleasesNewestFirstAtOnceAndLeavesTheMainStack) {
  // GamingUI is loaded first and ChoiceUI second, so the expected events below run in the opposite
  // order.
  RunUntilDone(ui().LoadUIMainStack(UIType::GamingUI, true));
  RunUntilDone(ui().LoadUI(UIType::ChoiceUI));
  trace.clear();
  const eng::Ref<GameObject> gaming(ScreenObject(UIType::GamingUI));
  const eng::Ref<GameObject> choice(ScreenObject(UIType::ChoiceUI));
  const long long frame = eng::Time::frameCount();

  const eng::RoutinePtr wait = ui().ReleaseAll();
  EXPECT_EQ(trace, (Trace{At("OnUIRelease ChoiceUI", frame), At("OnUIRelease GamingUI", frame)}));
  // ReleaseAll empties the screen table only. Afterwards the stack can name a top that has no
  // screen, so do not take GetCurrentMainStack as proof that one is loaded.
  EXPECT_EQ(ui().GetCurrentMainStack(), UIType::GamingUI) << "the stale top stays";
  EXPECT_TRUE(wait->MoveNext());
  RunUntilDone(wait);
  EXPECT_FALSE(gaming);
  EXPECT_FALSE(choice);

  const eng::RoutinePtr nothing = ui().ReleaseAll();
  EXPECT_FALSE(nothing->MoveNext()) << "with no screens the wait ends at its first test";
}

TEST_F(UIManagerScreensTest, ForceCreateMakesTheObjectUnderFreeParentOutsideTheScreenTable) {
  std::vector<GameObject*> created;
  const eng::AssetHandle<eng::Object> handle =
      ui().ForceCreate(UIType::ChoiceUI, [&](GameObject* object) { created.push_back(object); });
  EXPECT_TRUE(created.empty()) << "never inside the call";
  RunFrames(1);
  ASSERT_EQ(created.size(), 1u);
  // The handle and the callback must give the same object; the object is not in the screen table,
  // so GetUI cannot find it.
  EXPECT_EQ(handle.Result(), created[0]);
  EXPECT_EQ(created[0]->transform()->parent(), ui().UICanvas->FreeParent()->transform());
  EXPECT_FALSE(created[0]->GetComponent<ProbeScreen>()->Controller) << "no screen process runs";
  EXPECT_EQ(ui().GetUI<ProbeScreen>(UIType::ChoiceUI), nullptr);
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(ui().LoadUI(UIType::ChoiceUI)) << "the table knows nothing of the forced object";
}

TEST_F(UIManagerScreensTest, UnloadReleasesTheHandlesAndTheControllers) {
  RunUntilDone(ui().LoadUI(UIType::EndUI));
  // Fetched before Unload, which releases the root's instantiation; the Ref then tells whether the
  // object has gone.
  const eng::Ref<GameObject> root(ui().UICanvas->transform()->root()->gameObject());
  trace.clear();
  ui().Unload();
  EXPECT_EQ(trace, (Trace{At("controller released", eng::Time::frameCount())}));
  RunFrames(1);
  EXPECT_FALSE(root) << "releasing an instantiation destroys its object";
  trace.clear();
  // A second "controller made" note shows that no controller kept from the earlier load was handed
  // out.
  ui().GenController<NotingController>(UIType::EndUI);
  EXPECT_EQ(trace, (Trace{At("controller made", eng::Time::frameCount())})) << "the controllers were cleared";
}

}  // namespace
}  // namespace uitest
