// Releases that overtake a load, and broken screen assets.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/asset_loader.h"
#include "ui/manager/ui_manager.h"
#include "ui/ui_test_support.h"

namespace uitest {
namespace {

class UIManagerFaultTest : public UITest {
 protected:
  // Bare is an object with a name and no screen component. It is added to the catalog here, before
  // Start brings the manager up.
  void SetUp() override {
    UITest::SetUp();
    WriteAsset("test/Bare.json", R"({"name": "Bare"})");
    catalog["test/Bare"] = "test/Bare.json";
  }
  // Kept apart from SetUp so that a test can first point a type in screenAddresses at a broken
  // asset.
  void Start() {
    ASSERT_NO_FATAL_FAILURE(BringUp());
    ListenToEvents();
  }
};

TEST_F(UIManagerFaultTest, AReleaseWhileTheInstanceIsComingDestroysItOnArrivalAndSkipsTheLoad) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // Set after Start, so the delay applies to the screen's instance and not to the root asset,
  // which has already arrived.
  eng::AssetLoader::SetCompletionDelayFramesForTests(3);
  const long long frame = eng::Time::frameCount();
  ui().LoadUI(UIType::EndUI);
  const eng::RoutinePtr wait = ui().ReleaseUI(UIType::EndUI, [] { Note("callback"); });
  EXPECT_EQ(trace, (Trace{"OnUIRelease EndUI@" + std::to_string(frame)})) << "raised at once";
  EXPECT_EQ(ui().GetUI<NotedControllerScreen>(UIType::EndUI), nullptr);

  // Two frames of a three-frame delay: the instance has not arrived yet, so the wait must still
  // hold.
  RunFrames(2);
  EXPECT_TRUE(wait->MoveNext()) << "holds until the instance has come and gone";
  RunUntilDone(wait);
  // The spare frames give a load that was wrongly carried on time to leave a note in the trace.
  RunFrames(3);
  EXPECT_EQ(WithoutFrames(), (Trace{"OnUIRelease EndUI", "callback", "EndUI destroyed"}))
      << "no controller, no load process, no OnUILoad";
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(ui().LoadUI(UIType::EndUI)) << "the type is free again";
}

TEST_F(UIManagerFaultTest, AReleaseDuringTheLoadProcessStopsItBeforeTheControllerHearsOfIt) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ui().LoadUI(UIType::LevelResultUI);  // its show case takes three frames
  // The instance exists after the first frame, but the three-frame show case is still running
  // after the second, so the release hits the middle of the load process.
  RunFrames(2);
  ASSERT_NE(ScreenObject(UIType::LevelResultUI), nullptr);
  trace.clear();
  RunUntilDone(ui().ReleaseUI(UIType::LevelResultUI));
  // Longer than the whole show case: a load that had not been stopped would have finished by now
  // and noted it.
  RunFrames(5);
  EXPECT_EQ(WithoutFrames(), (Trace{"OnUIRelease LevelResultUI", "LevelResultUI released", "controller destroyed",
                                    "LevelResultUI destroyed"}))
      << "the stopped load never tells the controller, the screen or the bus";
}

// The two ways a screen can be missing: no asset behind the address, or an object without a screen
// component. Both must end in the same state.
struct BrokenCase {
  std::string name;
  std::string address;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenScreenTest : public UIManagerFaultTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenScreenTest, IsReportedKeepsItsEntryAndItsReleaseOnlyCleansUp) {
  screenAddresses[UIType::GamingUI] = GetParam().address;
  ASSERT_NO_FATAL_FAILURE(Start());
  const GameLib::UIManager::RunnerPtr loading = ui().LoadUI(UIType::GamingUI);
  // A failed load still has to finish its runner, or a caller waiting on it would never go on.
  RunUntilDone(loading);
  ASSERT_FALSE(Errors().empty());
  // Only the last error is compared, which leaves room for an earlier one from the asset loader.
  EXPECT_EQ(Errors().back(), "no ui obj:GamingUI");
  EXPECT_EQ(ui().GetUI<GameLib::UI::UIBaseAbstract>(UIType::GamingUI), nullptr);
  EXPECT_EQ(ui().LoadUI(UIType::GamingUI), nullptr) << "the entry stays";
  EXPECT_TRUE(trace.empty()) << "no OnUILoad";

  // Cleared so that the later check for no errors speaks of the release alone.
  ClearLogs();
  EXPECT_EQ(RunUntilDone(ui().ReleaseUI(UIType::GamingUI)), 1) << "no release process to wait for";
  EXPECT_EQ(WithoutFrames(), (Trace{"OnUIRelease GamingUI"}));
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(ui().LoadUI(UIType::GamingUI)) << "the entry went with the release";
}

INSTANTIATE_TEST_SUITE_P(Assets, BrokenScreenTest,
                         ::testing::Values(BrokenCase{"NotInTheCatalog", "test/Missing"},
                                           BrokenCase{"NoScreenComponent", "test/Bare"}),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

TEST_F(UIManagerFaultTest, AnObjectWithoutAScreenComponentIsDestroyedByItsRelease) {
  screenAddresses[UIType::GamingUI] = "test/Bare";
  ASSERT_NO_FATAL_FAILURE(Start());
  eng::GameObject* bare = nullptr;
  ui().LoadUI(UIType::GamingUI);
  RunFrames(1);
  // GetUI gives null for an object without a screen component, so the object is picked up as a
  // child of FreeParent, where it is expected to be the only one.
  for (eng::Transform* child : ui().UICanvas->FreeParent()->transform()->children()) bare = child->gameObject();
  ASSERT_NE(bare, nullptr);
  // The Ref turns false once the object is destroyed; the raw pointer could not be tested after
  // that.
  const eng::Ref<eng::GameObject> object(bare);
  RunUntilDone(ui().ReleaseUI(UIType::GamingUI));
  RunFrames(1);
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace uitest
