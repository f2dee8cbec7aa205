// The main screen stack: the transitions of LoadUIMainStack and of ReleaseUIMainStack, with plain screens (the
// fades of main-stack screens are the screen bases' business).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/type_names.h"
#include "ui/manager/ui_manager.h"
#include "ui/ui_test_support.h"

namespace uitest {
namespace {

using Types = std::vector<UIType>;

constexpr UIType A = UIType::ChoiceUI;
constexpr UIType B = UIType::GamingUI;
constexpr UIType C = UIType::EndUI;

class MainStackTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    ASSERT_NO_FATAL_FAILURE(BringUp());
  }

  // Runs the change to its end, so the next step starts from a settled stack with no load still
  // running.
  void Push(UIType type, bool popFront) { RunUntilDone(ui().LoadUIMainStack(type, popFront)); }

  // The whole stack, bottom first, read by taking its top off until it is empty (which changes it).
  Types DrainMainStack() {
    // Relies on ReleaseUIMainStack taking the entry off inside the call; otherwise the loop would
    // read the same top again. The runners are dropped without waiting, and a release may start
    // loading the next top, so read screens before draining.
    Types stack;
    for (UIType top = ui().GetCurrentMainStack(); top != UIType::None; top = ui().GetCurrentMainStack()) {
      stack.insert(stack.begin(), top);
      ui().ReleaseUIMainStack(top);
    }
    return stack;
  }

  // Looks in the fixed order A, B, C, so an expected list must follow that order and not the order
  // of loading.
  Types Loaded() {
    Types loaded;
    for (UIType type : {A, B, C}) {
      if (ScreenObject(type)) loaded.push_back(type);
    }
    return loaded;
  }
};

struct LoadCase {
  std::string name;
  std::vector<std::pair<UIType, bool>> before;  // pushes that set the stack up
  UIType type;
  bool popFront;
  Types topsMeanwhile;  // GetCurrentMainStack while the change runs, each distinct value in order
  Types after;          // bottom first
  Types loadedAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on a failure, where
// it would otherwise fall back on the raw bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class MainStackLoadTest : public MainStackTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(MainStackLoadTest, TheTypeJoinsTheStackOnlyOnceItsScreenHasLoaded) {
  const LoadCase& c = GetParam();
  for (const auto& [type, popFront] : c.before) Push(type, popFront);

  const GameLib::UIManager::RunnerPtr change = ui().LoadUIMainStack(c.type, c.popFront);
  Types tops;
  // Compares only with the last noted value, so a top that stays for several frames is listed
  // once, while one that left and came back would be listed twice.
  const auto noteTop = [&] {
    if (tops.empty() || tops.back() != ui().GetCurrentMainStack()) tops.push_back(ui().GetCurrentMainStack());
  };
  // Noted before a frame runs: in the pop cases this catches A still on top, and None follows in a
  // later frame, giving {A, None}.
  noteTop();
  // The cap of 20 frames makes a change that never ends fail at the assertion below instead of
  // hanging the test.
  for (int frame = 0; change->IsBusy() && frame < 20; ++frame) {
    RunFrames(1);
    // The top is skipped once the change is over, since the final stack is checked separately
    // through c.after.
    if (change->IsBusy()) noteTop();
  }
  ASSERT_FALSE(change->IsBusy());
  EXPECT_EQ(tops, c.topsMeanwhile);
  EXPECT_EQ(Loaded(), c.loadedAfter);
  EXPECT_EQ(ScreenObject(c.type)->transform()->parent(), ui().UICanvas->MainParent()->transform());
  // Draining comes last because it releases the screens that the checks above look at.
  EXPECT_EQ(DrainMainStack(), c.after);
}

// In AHistoryTypeLoadsButKeepsItsPlace the pushes leave the stack A, B with only B loaded. Loading
// A again changes no order, so B is still the top entry although A is now the only loaded screen.
INSTANTIATE_TEST_SUITE_P(
    Transitions, MainStackLoadTest,
    ::testing::Values(LoadCase{"EmptyStackHoldsTheNewType", {}, A, true, {UIType::None}, {A}, {A}},
                      LoadCase{"PopFrontReplacesTheTop", {{A, true}}, B, true, {A, UIType::None}, {B}, {B}},
                      LoadCase{"WithoutPopTheReleasedTopStaysAsHistory", {{A, true}}, B, false, {A}, {A, B}, {B}},
                      LoadCase{"AHistoryTypeLoadsButKeepsItsPlace", {{A, true}, {B, false}}, A, false, {B}, {A, B},
                               {A}},
                      LoadCase{"TheTopTypeComesBackAsANewScreen", {{A, true}}, A, true, {A, UIType::None}, {A},
                               {A}}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST_F(MainStackTest, ReleasingTheTopReleasesItAndLoadsTheNewTopAtTheSceneRoot) {
  Push(A, true);
  Push(B, false);  // stack A, B; A's screen released
  ListenToEvents();
  // Drops whatever the two pushes noted, so the next check sees the release alone.
  trace.clear();
  const GameLib::UIManager::RunnerPtr runner = ui().ReleaseUIMainStack(B);
  EXPECT_EQ(trace, (Trace{"OnUIRelease GamingUI@" + std::to_string(eng::Time::frameCount())}));
  EXPECT_EQ(ui().GetCurrentMainStack(), A) << "removed at once";
  RunUntilDone(runner);
  ASSERT_NE(ScreenObject(A), nullptr);
  EXPECT_EQ(ScreenObject(A)->transform()->parent(), nullptr) << "no parent: not under MainParent";
  EXPECT_EQ(ScreenObject(B), nullptr);
  EXPECT_EQ(DrainMainStack(), (Types{A}));
}

TEST_F(MainStackTest, ReleasingAnotherEntryOnlyTakesItOut) {
  Push(A, true);
  Push(B, false);
  ListenToEvents();
  trace.clear();
  RunUntilDone(ui().ReleaseUIMainStack(A));
  EXPECT_TRUE(trace.empty()) << "only the top's screen is loaded, and the top stays";
  EXPECT_EQ(Loaded(), (Types{B}));
  EXPECT_EQ(DrainMainStack(), (Types{B}));
}

TEST_F(MainStackTest, ReleasingATypeNotInTheStackOnlyMakesSureTheTopIsLoaded) {
  Push(A, true);
  // ReleaseUI removes the screen but not the stack entry. Three frames let that release finish,
  // leaving A on top without a screen.
  ui().ReleaseUI(A);
  RunFrames(3);
  RunUntilDone(ui().ReleaseUIMainStack(C));
  EXPECT_EQ(Loaded(), (Types{A})) << "the top's screen had gone: it comes back";
  EXPECT_EQ(DrainMainStack(), (Types{A}));
  // The drain just above emptied the stack, so this call finds neither C nor a top to load.
  EXPECT_FALSE(ui().ReleaseUIMainStack(C)->IsBusy()) << "empty stack: nothing to do";
}

}  // namespace
}  // namespace uitest
