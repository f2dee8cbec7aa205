// Buttons of one group showing their select background one at a time through the value cache, and what turning
// a grouped button off does to the group's record.
#include <gtest/gtest.h>

#include "button_test_support.h"
#include "core/cache/data_cache_manager.h"

namespace {

using buttontest::ButtonElement;
using buttontest::Names;

// Both buttons have uniqSelectBg set and stay in the default group unless a test changes
// uniqGroup. The group's record is the button stored in DataCacheManager under the group's name.
class ButtonGroup : public buttontest::ButtonTest {
 protected:
  void SetUp() override {
    ButtonTest::SetUp();
    for (const char* name : {"A", "B"}) {
      ButtonElement* button = MakeButton(name);
      button->uniqSelectBg = true;
      buttons.push_back(button);
    }
    a = buttons[0];
    b = buttons[1];
  }
  // Gives null when the group has no record, since the reference then stays empty. Such a read
  // logs no miss, so it can be mixed freely with CacheMisses().
  static ButtonElement* Recorded(const std::string& group = "Default_Key") {
    eng::Ref<ButtonElement> recorded;
    DataCacheManager::Instance()->GetValue(recorded, group);
    return recorded.get();
  }
  // Adds one for each logged error that holds the miss text for the default group. Misses of other
  // groups are not counted.
  int CacheMisses() const {
    int count = 0;
    for (const std::string& error : Errors()) count += error.find("no cache , key:Default_Key") != std::string::npos;
    return count;
  }

  std::vector<ButtonElement*> buttons;
  ButtonElement* a = nullptr;
  ButtonElement* b = nullptr;
};

TEST_F(ButtonGroup, TurningOneOnTurnsThePreviousOffFirst) {
  a->SetSelectBg(true);
  EXPECT_EQ(Recorded(), a);
  Take();
  b->SetSelectBg(true);
  // The previous button reports off before the new one reports on, so listeners never see two
  // buttons of the group on at once.
  EXPECT_EQ(Take(), (Names{"onButtonSelectBg A false", "onSelectBg A false", "onButtonSelectBg B true",
                           "onSelectBg B true"}));
  EXPECT_FALSE(a->isSelectingBg());
  EXPECT_EQ(Recorded(), b);
  EXPECT_EQ(CacheMisses(), 0);
}

TEST_F(ButtonGroup, APreviousMemberThatIsNotInteractableStaysOnAndTheRecordMoves) {
  a->SetSelectBg(true);
  // SetSelectBg does nothing on a button that is not interactable, so B cannot turn A off. B takes
  // over the record anyway, and both backgrounds end up on.
  a->SetInteractable(false);
  b->SetSelectBg(true);
  EXPECT_TRUE(a->isSelectingBg());
  EXPECT_EQ(Recorded(), b);
}

TEST_F(ButtonGroup, OtherGroupsAreLeftAlone) {
  b->uniqGroup = "other";
  a->SetSelectBg(true);
  b->SetSelectBg(true);
  EXPECT_TRUE(a->isSelectingBg());
  EXPECT_EQ(Recorded(), a);
  EXPECT_EQ(Recorded("other"), b);
}

TEST_F(ButtonGroup, TurningOffRemovesTheRecordOnlyWhenItNamesThisButton) {
  a->SetSelectBg(true);
  a->SetSelectBg(false);
  EXPECT_EQ(Recorded(), nullptr);
  EXPECT_EQ(CacheMisses(), 0);

  // A stale "on" (the group moved on while A could not be turned off) must not take B's record with it.
  a->SetSelectBg(true);
  // These steps leave A on while the record names B, the one case where turning A off must not
  // touch the record.
  a->SetInteractable(false);
  b->SetSelectBg(true);
  a->SetInteractable(true);
  Take();
  a->SetSelectBg(false);
  EXPECT_EQ(Recorded(), b) << "the record names B and stays";
  EXPECT_EQ(CacheMisses(), 0) << "nothing is logged for a record of another button";
  EXPECT_EQ(Take(), (Names{"onButtonSelectBg A false", "onSelectBg A false"}));
}

TEST_F(ButtonGroup, TurningOffWithoutARecordLogsTheMissOnceAndStillReports) {
  a->SetSelectBg(true);
  // The record is taken away behind A's back, so A is on with nothing stored for its group.
  DataCacheManager::Instance()->PopValue<eng::Ref<ButtonElement>>("Default_Key");
  Take();
  a->SetSelectBg(false);
  EXPECT_EQ(CacheMisses(), 1);
  EXPECT_EQ(Take(), (Names{"onButtonSelectBg A false", "onSelectBg A false"}));
}

TEST_F(ButtonGroup, ADestroyedMemberIsNotCalledAndItsRecordIsReplaced) {
  a->SetSelectBg(true);
  // The object is gone at once, but no one turned A off, so the record still refers to it. B must
  // notice the dead reference instead of calling into it.
  eng::DestroyImmediate(a->gameObject());
  Take();
  b->SetSelectBg(true);
  EXPECT_EQ(Take(), (Names{"onButtonSelectBg B true", "onSelectBg B true"}));
  EXPECT_EQ(Recorded(), b);
}

}  // namespace
