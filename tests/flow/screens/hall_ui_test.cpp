// The hall: pages of level buttons counted from the level table, opened at the saved page (clamped to the pages
// there are), interactable up to the saved unlock, with arrows that step the pages.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ClientArchive.pb.h"
#include "engine/ui/text.h"
#include "flow/level/level_stage_director.h"
#include "flow/screens/hall_ui.h"
#include "flow/screens/screens_fixture.h"
#include "support/case_name.h"
#include "ui/widget/serialized_data.h"

namespace flowtest {
namespace {

using GameLib::UI::ButtonElement;
using LevelNs::LevelStageDirector;

// What the player sees on one page. The two vectors run in parallel, one entry for each button in
// display order.
struct PageView {
  std::vector<std::string> labels;
  std::vector<bool> interactable;
  bool left = false;
  bool right = false;
};

class HallTest : public ScreensTest {
 protected:
  // The hall over these levels and this save, with levelPerPage set in its asset when given.
  ::UI::HallUI* OpenHall(const std::vector<std::int32_t>& levels, std::int32_t unlock, std::int32_t savedIndex,
                         std::optional<std::int32_t> perPage = std::nullopt) {
    ArchiveNs::LevelArchive stored;
    stored.set_unlocklevelindex(unlock);
    stored.set_currentlevelindex(savedIndex);
    // Written before the bring-up, so the flow starts with this save and the hall opens from it.
    WriteSavedLevelArchive(stored);
    UseShippedScreen(UIType::HallUI, [&](nlohmann::json& asset) {
      // Index 2 relies on the order of the components in the shipped asset; if that order changes,
      // this edit lands on another component. Without a value the asset keeps its own page size.
      if (perPage) asset["components"][2]["levelPerPage"] = *perPage;
    });
    // The ASSERT form would need a function returning void, so a failure is only recorded here and
    // the callers check the returned screen for null.
    EXPECT_NO_FATAL_FAILURE(BringUpWithLevels(levels));
    RunUntilDone(ui().LoadUIMainStack(UIType::HallUI, true), 300);
    RunFrames(1);
    return Screen<::UI::HallUI>(UIType::HallUI);
  }

  // The live level buttons under the level parent, in order.
  static std::vector<const GameLib::UI::SerializedData*> Items(const ::UI::HallUI& hall) {
    std::vector<const GameLib::UI::SerializedData*> items;
    for (int i = 0; i < hall.levelParent->transform()->childCount(); ++i) {
      eng::Transform* child = hall.levelParent->transform()->GetChild(i);
      // View reads through each entry, so every child of the level parent has to carry
      // SerializedData.
      items.push_back(child->GetComponent<GameLib::UI::SerializedData>());
    }
    return items;
  }

  // Call this a frame after a page change. The old page's buttons stay under the parent until the
  // frame ends and would be listed along with the new ones.
  static PageView View(const ::UI::HallUI& hall) {
    PageView view;
    for (const GameLib::UI::SerializedData* item : Items(hall)) {
      view.labels.push_back(item->Get<eng::Text>("levelText")->text);
      view.interactable.push_back(item->Get<ButtonElement>("buttonElement")->interactable());
    }
    view.left = hall.left->gameObject()->activeSelf();
    view.right = hall.right->gameObject()->activeSelf();
    return view;
  }
};

// A save with the page it should open. The page is savedIndex divided by the page size, held
// within the pages there are: 6 with four per page gives page 1. A button is interactable when its
// level is not above unlock, so unlock 5 opens 4 and 5 on that page but not 6 and 7.
struct HallCase {
  std::string name;
  std::vector<std::int32_t> levels;
  std::int32_t unlock = 0;
  std::int32_t savedIndex = 0;
  std::optional<std::int32_t> perPage;
  std::int32_t page = 0;
  PageView view;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures, where
// it would otherwise dump the bytes of the struct.
void PrintTo(const HallCase& c, std::ostream* os) { *os << c.name; }

class HallPages : public HallTest, public ::testing::WithParamInterface<HallCase> {};

TEST_P(HallPages, OpenTheSavedPageWithItsButtonsUnlockAndArrows) {
  const HallCase& c = GetParam();
  ::UI::HallUI* hall = OpenHall(c.levels, c.unlock, c.savedIndex, c.perPage);
  ASSERT_NE(hall, nullptr);
  EXPECT_EQ(hall->currentPage, c.page);
  const PageView view = View(*hall);
  EXPECT_EQ(view.labels, c.view.labels);
  EXPECT_EQ(view.interactable, c.view.interactable);
  EXPECT_EQ(view.left, c.view.left);
  EXPECT_EQ(view.right, c.view.right);
  EXPECT_FALSE(hall->levelTemplate->activeSelf()) << "the template stays hidden";
  // A rebuild replaces the buttons under the level parent, so a template kept there would be lost
  // with them.
  EXPECT_FALSE(hall->levelTemplate->transform()->IsChildOf(hall->levelParent->transform()))
      << "a page rebuild leaves the template alone";
  EXPECT_TRUE(OtherErrors().empty()) << testing::PrintToString(OtherErrors());
}

// At four per page this makes three pages, the last holding just level 8, so first, middle and
// last page all differ in their arrows.
const std::vector<std::int32_t> kNine = {0, 1, 2, 3, 4, 5, 6, 7, 8};
using V = PageView;

// The clamps, in numbers: saved level 40 would be page 10 and becomes page 2, while -9 becomes
// page 0. A page size of 0 or -3 counts as four, so saved level 4 lands on page 1. With six per
// page, level 7 is on page 1, which holds 6 to 8. Levels {0, 1, 5} count as six buttons, 0 to 5,
// so page 0 is full and the right arrow shows.
INSTANTIATE_TEST_SUITE_P(
    Hall, HallPages,
    ::testing::Values(
        HallCase{"EmptyTableShowsNothing", {}, 0, 0, {}, 0, V{{}, {}, false, false}},
        HallCase{"FreshSaveUnlocksTheFirstLevelOnly", kNine, 0, 0, {}, 0,
                 V{{"0", "1", "2", "3"}, {true, false, false, false}, false, true}},
        HallCase{"AfterTheFirstWinTwoAreOpen", kNine, 1, 0, {}, 0,
                 V{{"0", "1", "2", "3"}, {true, true, false, false}, false, true}},
        HallCase{"MiddlePageHasBothArrows", kNine, 5, 6, {}, 1,
                 V{{"4", "5", "6", "7"}, {true, true, false, false}, true, true}},
        HallCase{"LastPageHoldsTheRest", kNine, 8, 8, {}, 2, V{{"8"}, {true}, true, false}},
        HallCase{"NegativeSavedLevelOpensTheFirstPage", kNine, 0, -9, {}, 0,
                 V{{"0", "1", "2", "3"}, {true, false, false, false}, false, true}},
        HallCase{"SavedLevelBeyondTheTableOpensTheLastPage", kNine, 0, 40, {}, 2, V{{"8"}, {false}, true, false}},
        HallCase{"NoLevelsOpenPageZeroWhateverTheSave", {}, 3, 12, {}, 0, V{{}, {}, false, false}},
        HallCase{"ZeroPerPageCountsAsFour", kNine, 0, 4, 0, 1,
                 V{{"4", "5", "6", "7"}, {false, false, false, false}, true, true}},
        HallCase{"NegativePerPageCountsAsFour", kNine, 0, 0, -3, 0,
                 V{{"0", "1", "2", "3"}, {true, false, false, false}, false, true}},
        HallCase{"SixPerPage", kNine, 7, 7, 6, 1, V{{"6", "7", "8"}, {true, true, false}, true, false}},
        HallCase{"GapsCountUpToTheLargestLevel", {0, 1, 5}, 0, 0, {}, 0,
                 V{{"0", "1", "2", "3"}, {true, false, false, false}, false, true}}),
    testsupport::CaseName());

TEST_F(HallTest, ArrowsStepThePagesAndAHiddenArrowDoesNothing) {
  ::UI::HallUI* hall = OpenHall(kNine, 0, 0);
  ASSERT_NE(hall, nullptr);
  // Called directly because the left arrow is hidden on page 0. The method has to hold the limit
  // itself.
  hall->Previous();
  EXPECT_EQ(hall->currentPage, 0) << "no page before the first";

  hall->right->Click();
  EXPECT_EQ(hall->currentPage, 1);
  // Four outgoing and four new buttons exist together right after the click, although currentPage
  // has already changed.
  EXPECT_EQ(Items(*hall).size(), 8u) << "the old page's buttons go at the end of the frame";
  RunFrames(1);
  EXPECT_EQ(View(*hall).labels, (std::vector<std::string>{"4", "5", "6", "7"}));

  hall->right->Click();
  RunFrames(1);
  EXPECT_EQ(hall->currentPage, 2);
  hall->Next();
  EXPECT_EQ(hall->currentPage, 2) << "no page after the last";

  hall->left->Click();
  RunFrames(1);
  EXPECT_EQ(hall->currentPage, 1);
  EXPECT_EQ(View(*hall).labels, (std::vector<std::string>{"4", "5", "6", "7"}));
  EXPECT_TRUE(OtherErrors().empty()) << testing::PrintToString(OtherErrors());
}

TEST_F(HallTest, SetPageKeepsItsOwnArithmeticForAPageOutsideTheTable) {
  ::UI::HallUI* hall = OpenHall({0, 1, 2}, 0, 0);
  ASSERT_NE(hall, nullptr);
  // Three levels fill only page 0. SetPage does not clamp, so 5 is kept: no level falls on that
  // page, the left arrow shows since there are pages before it, and the right one is hidden.
  hall->SetPage(5);
  RunFrames(1);
  EXPECT_EQ(hall->currentPage, 5);
  EXPECT_TRUE(View(*hall).labels.empty());
  EXPECT_TRUE(hall->left->gameObject()->activeSelf());
  EXPECT_FALSE(hall->right->gameObject()->activeSelf());
}

TEST_F(HallTest, AnUnlockedLevelButtonEntersItsLevelAndALockedOneDoesNot) {
  ::UI::HallUI* hall = OpenHall({0, 1, 2}, 1, 0);
  ASSERT_NE(hall, nullptr);
  const std::vector<const GameLib::UI::SerializedData*> items = Items(*hall);
  ASSERT_EQ(items.size(), 3u);

  items[2]->Get<ButtonElement>("buttonElement")->Click();
  RunFrames(2);
  EXPECT_EQ(LevelStageDirector::Current(), nullptr) << "level 2 is locked";

  // Unlock 1 opens levels 0 and 1, so this is the highest button that may be clicked.
  items[1]->Get<ButtonElement>("buttonElement")->Click();
  // Waits for a level as well as for a settled flow, since a flow that is merely idle must not end
  // the wait.
  ASSERT_TRUE(RunUntil([&] { return FlowSettled() && LevelStageDirector::Current(); }, 300));
  EXPECT_EQ(LevelStageDirector::LevelIndex(), 1);
}

}  // namespace
}  // namespace flowtest
