// The shipped choice dialog opened by its waitable: one button per choice made from the style's template, the
// result per button, and ending it early, before its template has loaded.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "ui/shipped_ui_fixture.h"
#include "ui/widget/choice_tip_ctrl.h"

namespace {

using GameLib::UIManager;
using GameLib::UI::ButtonElement;
using GameLib::UI::ButtonStyle;
using GameLib::UI::ChoiceTipCtrl;
using GameLib::UI::ChoiceTipInfo;
using Names = std::vector<std::string>;

// Has no behaviour of its own; it is there because a routine needs a component to run on.
class Waiter : public eng::Behaviour {};

class ChoiceDialog : public uitest::ShippedUITest {
 protected:

  // Three choices; the middle one has no action.
  ChoiceTipInfo ThreeChoices() {
    // The order of the calls sets each choice's position: leave is 0, stay is 1 and restart is 2.
    // The position is also what the dialog reports when it completes.
    ChoiceTipInfo info("Leave the level?", "Your progress in this level will be lost.");
    info.AddChoiceInfo("leave", ButtonStyle::Confirm, [this] { trace.push_back("leave"); });
    info.AddChoiceInfo("stay", ButtonStyle::Cancel);
    info.AddChoiceInfo("restart", ButtonStyle::Confirm, [this] { trace.push_back("restart"); });
    return info;
  }

  // Starts an engine routine that waits for the dialog and notes when it goes on.
  void WaitFor(const std::shared_ptr<ChoiceTipCtrl>& ctrl) {
    // The routine writes to the fixture's trace by reference, so it must not run on after the
    // test.
    eng::GameObject::Create("waiter")->AddComponent<Waiter>()->StartRoutine(Wait(ctrl, trace));
  }
  // The controller is taken by value, so the suspended routine keeps the dialog's controller
  // alive. "went on" is noted only once the controller has stopped waiting.
  static eng::Routine Wait(std::shared_ptr<ChoiceTipCtrl> ctrl, Names& trace) {
    co_yield eng::RoutinePtr(ctrl);
    trace.push_back("went on");
  }

  // Needs a loaded dialog, as it reads through ctrl.ui. An index past the last button gives null.
  static ButtonElement* ButtonAt(const ChoiceTipCtrl& ctrl, int index) {
    eng::Transform* row = ctrl.ui->buttonParent->transform();
    return index < row->childCount() ? row->GetChild(index)->GetComponent<ButtonElement>() : nullptr;
  }
  // Counts the layer's children by name, adding one for each match, so other objects on the layer
  // do not disturb the result.
  static int DialogsUnderFreeParent() {
    int count = 0;
    eng::Transform* layer = UIManager::Instance()->UICanvas->FreeParent()->transform();
    for (int i = 0; i < layer->childCount(); ++i) count += layer->GetChild(i)->gameObject()->name() == "ChoiceUI";
    return count;
  }

  Names trace;
};

// One row of the parameterized test: the index of the button to click and the whole trace expected
// after it.
struct ChoiceCase {
  std::string name;
  int button;
  Names trace;
};

// GoogleTest finds this by its name and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class ChoiceResult : public ChoiceDialog, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceResult, TheChosenButtonRunsItsActionReportsItsPositionAndEndsTheDialog) {
  auto ctrl = std::make_shared<ChoiceTipCtrl>(ThreeChoices());
  WaitFor(ctrl);
  EXPECT_EQ(ctrl->state, ChoiceTipCtrl::State::None) << "a yielded routine is first advanced in the next frame";
  RunFrames(1);
  EXPECT_EQ(ctrl->state, ChoiceTipCtrl::State::Active);
  // Loading takes a number of frames the test does not fix, so it waits with a limit. The assert
  // stops the test here on failure, because the lines below dereference ui.
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ctrl->ui); }, 5));
  EXPECT_EQ(ctrl->ui->titleText->text, "Leave the level?");
  EXPECT_EQ(ctrl->ui->descText->text, "Your progress in this level will be lost.");
  ASSERT_EQ(ctrl->ui->buttonParent->transform()->childCount(), 3);
  EXPECT_EQ(ButtonAt(*ctrl, 1)->gameObject()->name(), "CancelButton (Clone)") << "made from the style's template";
  // This can be added only now, as ui does not exist before the template has loaded.
  ctrl->ui->onChoiceComplete += eng::Delegate<std::int32_t>(this, [this](std::int32_t i) {
    trace.push_back("complete " + std::to_string(i));
  });

  ButtonAt(*ctrl, GetParam().button)->Click();
  // State and handle are checked before another frame runs: the click itself ends the dialog and
  // releases the template.
  EXPECT_EQ(ctrl->state, ChoiceTipCtrl::State::End);
  EXPECT_FALSE(ctrl->handle.IsValid()) << "the template is released";
  // Gives the waiting routine time to go on and the dialog's object time to be destroyed.
  RunFrames(2);
  // The choice's own action runs first, then the completion with the position, and the waiter goes
  // on last. A click on button 2 gives "restart", "complete 2", "went on".
  EXPECT_EQ(trace, GetParam().trace);
  EXPECT_EQ(DialogsUnderFreeParent(), 0);
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

INSTANTIATE_TEST_SUITE_P(PerButton, ChoiceResult,
                         testing::Values(ChoiceCase{"First", 0, {"leave", "complete 0", "went on"}},
                                         ChoiceCase{"SecondWithoutAction", 1, {"complete 1", "went on"}},
                                         ChoiceCase{"Third", 2, {"restart", "complete 2", "went on"}}),
                         [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST_F(ChoiceDialog, EndBeforeTheTemplateLoadedEndsAtOnceAndNeverShowsTheDialog) {
  auto ctrl = std::make_shared<ChoiceTipCtrl>(ThreeChoices());
  // The controller is advanced by hand, without a routine: true means it is still waiting, and
  // this first call starts the load.
  EXPECT_TRUE(ctrl->MoveNext());
  // End() stops the waiting but not the load. The handle stays valid until the load completes, and
  // only then is it released, without a dialog being made.
  ctrl->End();
  EXPECT_FALSE(ctrl->MoveNext());
  EXPECT_TRUE(ctrl->handle.IsValid()) << "still loading";
  RunFrames(3);
  EXPECT_FALSE(ctrl->handle.IsValid()) << "released when the load completed";
  EXPECT_FALSE(ctrl->ui);
  EXPECT_EQ(DialogsUnderFreeParent(), 0);
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(ChoiceDialog, ARoutineDroppedWhileLoadingReleasesTheLoadQuietly) {
  auto ctrl = std::make_shared<ChoiceTipCtrl>(ThreeChoices());
  ctrl->MoveNext();
  // A copy of the handle is kept so that the load can still be asked about once the controller is
  // gone. It turns invalid when the load is released, although the copy itself released nothing.
  const eng::AssetHandle<eng::PrefabAsset> handle = ctrl->handle;
  // Drops the test's only reference while the load is still running.
  ctrl.reset();
  RunFrames(3);
  EXPECT_FALSE(handle.IsValid());
  EXPECT_EQ(DialogsUnderFreeParent(), 0);
}

}  // namespace
