// The button's callbacks in order for short and long presses, the long-press quirks, the not-interactable
// button, and drags forwarded to the scroll view.
#include "ui/widget/button_element.h"

#include <gtest/gtest.h>

#include "button_test_support.h"
#include "engine/input/mouse.h"
#include "engine/ui/scroll_rect.h"
#include "../../engine/ui/ui_test_scene.h"

namespace {

using buttontest::ButtonElement;
using buttontest::Names;

// Each test drives one button, "B", and compares the noted callbacks with an exact list, so an
// extra, missing or reordered callback fails it. Down and Up call the pointer handlers directly
// with a default event, which leaves the hold time to depend on the frames run between them.
class ButtonClicks : public buttontest::ButtonTest {
 protected:
  ButtonClicks() { frameTime = 0.125f; }  // exact in binary, so held times add up exactly
  void SetUp() override {
    ButtonTest::SetUp();
    button = MakeButton("B");
    // The button gets its first frame here, and whatever was noted up to then is dropped, so each
    // test's first Take() holds its own steps only.
    RunFrames(1);
    trace.clear();
  }
  void Down() { button->OnPointerDown(data); }
  void Up() { button->OnPointerUp(data); }

  ButtonElement* button = nullptr;
  eng::PointerEventData data;
};

TEST_F(ButtonClicks, ShortClickTogglesTheBackgroundThenReportsThenSounds) {
  button->autoSelectBg = true;
  button->Click();
  EXPECT_EQ(Take(), (Names{"onButtonSelectBg B true", "onSelectBg B true", "onClick B", "onButtonClick B", "sound"}));
  // The toolkit's handler gives the same order as Click(). The background flag comes out false
  // this time because autoSelectBg flips the state on each click rather than turning it on.
  button->OnPointerClick(data);
  EXPECT_EQ(Take(), (Names{"onButtonSelectBg B false", "onSelectBg B false", "onClick B", "onButtonClick B", "sound"}));
}

TEST_F(ButtonClicks, ThroughTheMouseAClickNeedsTheReleaseOverTheButton) {
  // The point must lie on the 100 x 100 button. Move, press and release each get a frame of their
  // own, so the event system meets them as three separate states.
  eng::Mouse::current().SetPosition({50, 50});
  RunFrames(1);
  eng::Mouse::current().Press(eng::MouseButton::Left);
  RunFrames(1);
  eng::Mouse::current().Release(eng::MouseButton::Left);
  RunFrames(1);
  EXPECT_EQ(Take(), (Names{"onPointerEnter B", "onButtonPointerEnter B true", "onSelect B", "onButtonSelect B true",
                           "onClick B", "onButtonClick B", "sound"}));
}

TEST_F(ButtonClicks, LongModeReleaseAtTheHoldTimeIsAClickWithTheSoundBeforeTheCodeCallback) {
  button->useLongTimeSelect = true;
  button->selectTime = 0.25f;
  button->autoSelectBg = true;
  Down();
  // Two frames of 0.125 s add up to exactly selectTime. That still counts as a click, so a long
  // press needs a hold strictly longer than selectTime.
  RunFrames(2);  // held exactly 0.25 s
  EXPECT_FLOAT_EQ(button->pressTime(), 0.25f);
  Up();
  // Long mode plays the sound before onButtonClick, while Click() in the short mode plays it last.
  EXPECT_EQ(Take(), (Names{"onButtonSelectBg B true", "onSelectBg B true", "onClick B", "sound", "onButtonClick B"}));
  EXPECT_FALSE(button->pressDown());
  EXPECT_EQ(button->pressTime(), 0.0f);
}

TEST_F(ButtonClicks, LongModeHoldPastTheTimeStartsOnceAndTheReleaseEndsIt) {
  button->useLongTimeSelect = true;
  button->selectTime = 0.25f;
  Down();
  // Three frames make 0.375 s, past the 0.25 s limit, so the long press starts while the button is
  // still held.
  RunFrames(3);
  EXPECT_EQ(Take(), (Names{"onButtonLongSelect B true", "onPointerLongTimeSelect B true"}));
  RunFrames(4);
  EXPECT_EQ(Take(), Names{}) << "the long press starts once per press";
  Up();
  // A press that became a long press ends with the false pair and gives no click.
  EXPECT_EQ(Take(), (Names{"onButtonLongSelect B false", "onPointerLongTimeSelect B false"}));
}

TEST_F(ButtonClicks, LongModeIgnoresTheToolkitClickAndCodeClicks) {
  button->useLongTimeSelect = true;
  // In long mode the click comes from the release, so neither entry point may report one.
  // Otherwise a mouse click, which brings both a release and a toolkit click, would count twice.
  button->Click();
  button->OnPointerClick(data);
  EXPECT_EQ(Take(), Names{});
}

TEST_F(ButtonClicks, ADragDuringALongPressClearsItOnceAndTheReleaseClicks) {
  button->useLongTimeSelect = true;
  button->selectTime = 0.25f;
  Down();
  // Only 0.125 s have passed, so the long press has not started when the drag comes. The drag
  // reports the false pair all the same, without a true pair before it.
  RunFrames(1);
  eng::IDragHandler& drag = *button;
  drag.OnDrag(data);
  // The first drag already cleared the press, so the second one reports just itself.
  drag.OnDrag(data);
  EXPECT_EQ(Take(), (Names{"onButtonDrag B", "onButtonLongSelect B false", "onPointerLongTimeSelect B false",
                           "onButtonDrag B"}));
  // With a running timer these frames would bring the hold to 0.625 s and start a long press.
  RunFrames(4);
  EXPECT_EQ(Take(), Names{}) << "the timer stopped with the press";
  Up();
  // The release does not check that the press was cleared: with no long press started, it still
  // clicks.
  EXPECT_EQ(Take(), (Names{"onClick B", "sound", "onButtonClick B"}));
}

TEST_F(ButtonClicks, NotInteractableIgnoresAllButItsLongPress) {
  button->SetInteractable(false);
  eng::BaseEventData base;
  button->OnPointerEnter(data);
  button->OnPointerExit(data);
  button->OnSelect(base);
  button->OnDeselect(base);
  button->Click();
  // The background cannot be switched on while the button is not interactable, so neither the
  // state nor the trace changes.
  button->SetSelectBg(true);
  eng::IDragHandler& drag = *button;
  EXPECT_EQ(Take(), Names{});
  EXPECT_FALSE(button->isSelectingBg());

  button->useLongTimeSelect = true;
  button->selectTime = 0.25f;
  Down();
  drag.OnDrag(data);
  EXPECT_TRUE(button->pressDown()) << "no drag is reported, so the press stays";
  // The press survived the drag, so three frames reach 0.375 s and start the long press, and the
  // release ends it.
  RunFrames(3);
  Up();
  // A press and release with no frame between them have a hold time of zero, which gives a click
  // even though the button is not interactable.
  Down();
  Up();
  EXPECT_EQ(Take(), (Names{"onButtonLongSelect B true", "onPointerLongTimeSelect B true", "onButtonLongSelect B false",
                           "onPointerLongTimeSelect B false", "onClick B", "sound", "onButtonClick B"}));
}

TEST_F(ButtonClicks, WithoutTheDefaultClickAudioNoSoundPlays) {
  button->defaultClickAudio = false;
  button->Click();
  EXPECT_EQ(Take(), (Names{"onClick B", "onButtonClick B"}));
}

TEST_F(ButtonClicks, TheSelectBackgroundSkipsTheBaseVisualsButNotTheCallbacks) {
  // Without a fade the tint applies at once, so it can be checked without running frames.
  button->colors.fadeDuration = 0.0f;
  button->selectBgColor = eng::Color(0, 1, 0, 1);
  button->SetSelectBg(true);
  button->SetSelectBg(true);
  EXPECT_EQ(Take(), (Names{"onButtonSelectBg B true", "onSelectBg B true"})) << "the same value runs nothing";
  // Entering would normally show the highlighted state. With the select background on, the tint
  // stays green and only the callbacks run.
  button->OnPointerEnter(data);
  EXPECT_EQ(button->targetGraphic->tintColor().ExactlyEquals(eng::Color(0, 1, 0, 1)), true);
  EXPECT_EQ(Take(), (Names{"onPointerEnter B", "onButtonPointerEnter B true"}));
}

TEST_F(ButtonClicks, ASpriteSwapSelectBackgroundShowsItsSpriteAndGoesBackToTheSelectedState) {
  eng::Sprite background;
  eng::Sprite selected;
  button->transition = eng::SelectableTransition::SpriteSwap;
  button->selectBgSprite = &background;
  button->spriteState.selectedSprite = &selected;
  auto* image = dynamic_cast<eng::Image*>(button->targetGraphic.get());
  button->SetSelectBg(true);
  EXPECT_EQ(image->activeSprite(), &background);
  button->SetSelectBg(false);
  EXPECT_EQ(image->activeSprite(), nullptr) << "not selected: the normal state";
  // Selection is set through the event system, as that is what decides which state the button
  // returns to when the background goes off.
  events->SetSelectedGameObject(button->gameObject());
  button->SetSelectBg(true);
  button->SetSelectBg(false);
  EXPECT_EQ(image->activeSprite(), &selected) << "selected by the event system: the selected state";
}

// A button in a scroll view: drags reach the view first, then the button's own callbacks.
TEST_F(ButtonClicks, DragsGoToTheScrollViewFirst) {
  eng::Image* view = ui_test::MakeImage("view", canvas->rectTransform(), {200, 0}, {200, 300});
  auto* scroll = view->gameObject()->AddComponent<eng::ScrollRect>();
  ButtonElement* item = MakeButton("item");
  // The item joins the view only after MakeButton has added its component, so parentScrollView is
  // checked after a further frame.
  item->transform()->SetParent(view->transform(), false);
  RunFrames(1);
  EXPECT_EQ(item->parentScrollView(), scroll);
  eng::IBeginDragHandler& begin = *item;
  eng::IEndDragHandler& end = *item;
  begin.OnBeginDrag(data);
  EXPECT_TRUE(scroll->dragging());
  end.OnEndDrag(data);
  EXPECT_FALSE(scroll->dragging());
  // From here the button is not interactable: the next drag must still reach the view, but adds
  // nothing to the trace, which therefore holds a single begin and end.
  item->SetInteractable(false);
  begin.OnBeginDrag(data);
  EXPECT_TRUE(scroll->dragging()) << "forwarded even when not interactable";
  EXPECT_EQ(Take(), (Names{"onButtonDragBegin item", "onButtonDragEnd item"}));
}

}  // namespace
