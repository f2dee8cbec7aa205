// A scroll view's vertical normalised position read from and written to its content, and drags moving the content
// along the allowed axes only.
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/input/mouse.h"
#include "support/headless_fixture.h"
#include "ui_test_scene.h"

namespace {

// A 400-pixel-high view over a 1000-pixel-high column of content hung from the view's top edge.
class ScrollView : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The screen is 800 x 600 and the view covers x 100 to 400 and y 100 to 500, so the pointer
    // positions used below fall inside it.
    canvas = ui_test::MakeCanvas(800, 600);
    ui_test::MakeEventSystem();
    eng::Image* view = ui_test::MakeImage("view", canvas->rectTransform(), {100, 100}, {300, 400});
    scroll = view->gameObject()->AddComponent<eng::ScrollRect>();
    content = eng::CreateUIObject("content", view->rectTransform());
    // Anchors and pivot both lie on the view's top edge, so the anchored y is how far the content
    // has been scrolled up: 0 shows its top, and 1000 - 400 = 600 shows its bottom.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    RunFrames(1);
  }
  eng::Canvas* canvas = nullptr;
  eng::ScrollRect* scroll = nullptr;
  eng::RectTransform* content = nullptr;
};

TEST_F(ScrollView, VerticalNormalisedPositionIsOneAtTheTopAndZeroAtTheBottom) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600.0f) << "the content's bottom at the view's bottom";
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
  // A quarter of the way up from the bottom leaves (1 - 0.25) * 600 = 450 pixels scrolled past the
  // top.
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 450.0f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f);
}

TEST_F(ScrollView, ContentThatFitsReadsOneOnlyOnceItsBottomIsBelowTheView) {
  content->SetSizeDelta({0, 200});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
  // At y 0 the 200-pixel content ends 200 above the view's bottom edge and reads 0; lowered by 250
  // it ends 50 below that edge and reads 1.
  content->SetAnchoredPosition({0, -250});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollView, ADragMovesTheContentOnTheAllowedAxes) {
  scroll->horizontal = false;
  eng::Mouse::current().SetPosition({200, 200});
  RunFrames(1);
  eng::Mouse::current().Press(eng::MouseButton::Left);
  RunFrames(1);
  eng::Mouse::current().SetPosition({230, 260});
  RunFrames(1);
  EXPECT_TRUE(scroll->dragging());
  eng::Mouse::current().SetPosition({230, 300});
  RunFrames(1);
  eng::Mouse::current().Release(eng::MouseButton::Left);
  RunFrames(1);
  EXPECT_FALSE(scroll->dragging());
  // The travel counts from the press point, 300 - 200 = 100, not from where the drag was first
  // seen; the 30 pixels sideways are dropped because horizontal is off.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100.0f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f);
}

}  // namespace
