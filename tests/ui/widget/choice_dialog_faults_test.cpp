// A choice dialog whose template cannot be used: the load fails, or the template has no ChoiceUI. Either is
// logged and ends the waitable, leaving nothing on screen.
#include <gtest/gtest.h>

#include <memory>

#include "ui/ui_test_support.h"
#include "ui/widget/choice_tip_ctrl.h"

namespace {

using GameLib::UI::ButtonStyle;
using GameLib::UI::ChoiceTipCtrl;
using GameLib::UI::ChoiceTipInfo;

class ChoiceDialogFaults : public uitest::UITest {
 protected:
  std::shared_ptr<ChoiceTipCtrl> Open() {
    ChoiceTipInfo info("title", "description");
    info.AddChoiceInfo("ok", ButtonStyle::Confirm);
    auto ctrl = std::make_shared<ChoiceTipCtrl>(info);
    EXPECT_TRUE(ctrl->MoveNext());
    return ctrl;
  }
  int FreeChildren() { return ui().UICanvas->FreeParent()->transform()->childCount(); }
};

TEST_F(ChoiceDialogFaults, ATemplateWithoutChoiceUIIsLoggedAndEndsTheRoutine) {
  BringUp();  // the table's ChoiceUI row names a plain probe screen
  const int before = FreeChildren();
  const std::shared_ptr<ChoiceTipCtrl> ctrl = Open();
  RunFrames(3);
  EXPECT_FALSE(ctrl->MoveNext());
  EXPECT_TRUE(Logged("no ChoiceUI on the choice dialog"));
  EXPECT_FALSE(ctrl->handle.IsValid());
  EXPECT_EQ(FreeChildren(), before);
}

TEST_F(ChoiceDialogFaults, AFailedLoadIsLoggedAndEndsTheRoutine) {
  screenAddresses[GameLib::UIType::ChoiceUI] = "test/Nowhere";
  BringUp();
  const std::shared_ptr<ChoiceTipCtrl> ctrl = Open();
  RunFrames(3);
  EXPECT_FALSE(ctrl->MoveNext());
  EXPECT_TRUE(Logged("choice dialog did not load"));
}

}  // namespace
