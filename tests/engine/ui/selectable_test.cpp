// A selectable's visual states from the pointer and the selection, shown as a colour tint faded on unscaled time
// or as a sprite swap, without touching the graphic's own colour.
#include "engine/ui/selectable.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/mouse.h"
#include "engine/ui/canvas_group.h"
#include "support/headless_fixture.h"
#include "ui_test_scene.h"

namespace {

using eng::Color;
using eng::SelectionState;

class SelectableStates : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    canvas = ui_test::MakeCanvas(800, 600);
    events = ui_test::MakeEventSystem();
    graphic = ui_test::MakeImage("button", canvas->rectTransform(), {100, 100}, {200, 100}, Color(1, 0, 0, 1));
    selectable = graphic->gameObject()->AddComponent<eng::Selectable>();
    selectable->targetGraphic = graphic;
    selectable->colors.normalColor = Color(1, 1, 1, 1);
    selectable->colors.highlightedColor = Color(0.5f, 0.5f, 0.5f, 1);
    selectable->colors.pressedColor = Color(0.25f, 0.25f, 0.25f, 1);
    selectable->colors.selectedColor = Color(0, 0, 1, 1);
    selectable->colors.disabledColor = Color(1, 1, 1, 0.5f);
    // Tints are the state colour times this, alpha included, so the tests expect values up to 2: a
    // normal white reads (2, 2, 2, 2) and the highlighted 0.5 grey reads (1, 1, 1, 2).
    selectable->colors.colorMultiplier = 2.0f;
    selectable->colors.fadeDuration = 0.1f;
    // Enabling shows the state at once, with these colours.
    selectable->SetEnabled(false);
    // The colours were assigned after the component was added, so switching it off and on makes it
    // apply them without a fade, and the tests start from a settled normal tint.
    selectable->SetEnabled(true);
    RunFrames(1);
  }
  // Long enough for any fade to end.
  void Settle() { RunFrames(8); }
  static void MoveMouse(eng::Vector2 to) { eng::Mouse::current().SetPosition(to); }

  eng::Canvas* canvas = nullptr;
  eng::EventSystem* events = nullptr;
  eng::Image* graphic = nullptr;
  eng::Selectable* selectable = nullptr;
};

// Compares with a tolerance, because a tint is the outcome of float multiplication and fading.
void ExpectColor(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
  EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST_F(SelectableStates, PointerAndSelectionDriveTheTint) {
  ExpectColor(graphic->tintColor(), Color(2, 2, 2, 2));
  MoveMouse({150, 150});
  Settle();
  EXPECT_EQ(selectable->currentSelectionState(), SelectionState::Highlighted);
  ExpectColor(graphic->tintColor(), Color(1, 1, 1, 2));

  eng::Mouse::current().Press(eng::MouseButton::Left);
  Settle();
  EXPECT_EQ(selectable->currentSelectionState(), SelectionState::Pressed);
  ExpectColor(graphic->tintColor(), Color(0.5f, 0.5f, 0.5f, 2));

  // The release and the move off the button are both made before the next frame. With the pointer
  // gone, the selection left by the press decides the state, instead of the highlight.
  eng::Mouse::current().Release(eng::MouseButton::Left);
  MoveMouse({700, 500});
  Settle();
  EXPECT_EQ(selectable->currentSelectionState(), SelectionState::Selected) << "the press selected it";
  ExpectColor(graphic->tintColor(), Color(0, 0, 2, 2));

  // Clearing the selection takes away the last thing holding the button out of its normal state.
  events->SetSelectedGameObject(nullptr);
  Settle();
  EXPECT_EQ(selectable->currentSelectionState(), SelectionState::Normal);
  ExpectColor(graphic->tintColor(), Color(2, 2, 2, 2));
  // The tint is kept apart from the image's own colour, which is still the red given in SetUp
  // after four state changes.
  ExpectColor(graphic->color, Color(1, 0, 0, 1));
}

TEST_F(SelectableStates, TheTintFadesOnUnscaledTime) {
  // With scaled time stopped, a fade driven by it would stay at the normal tint of 2; the checks
  // below need it to move.
  eng::Time::SetTimeScale(0.0f);
  MoveMouse({150, 150});
  RunFrames(3);  // the enter, then two of the five frames of the fade
  const Color halfWay = graphic->tintColor();
  // Strictly between the ends of the fade, 2 for normal and 1 for highlighted, so neither an
  // instant change nor a stalled one passes.
  EXPECT_GT(halfWay.r, 1.0f);
  EXPECT_LT(halfWay.r, 2.0f);
  Settle();
  ExpectColor(graphic->tintColor(), Color(1, 1, 1, 2));
}

TEST_F(SelectableStates, NotInteractableShowsDisabledAtOnceFromItsFlagOrAGroup) {
  selectable->SetInteractable(false);
  // The state is read with no frame in between; just the tint needs time, ending at alpha 0.5 * 2
  // = 1.
  EXPECT_EQ(selectable->currentSelectionState(), SelectionState::Disabled);
  Settle();
  ExpectColor(graphic->tintColor(), Color(2, 2, 2, 1));

  selectable->SetInteractable(true);
  EXPECT_EQ(selectable->currentSelectionState(), SelectionState::Normal);
  // The group sits on the canvas, an ancestor of the button, and the button's own flag is true
  // again by now, so the disabled state can come from the group alone.
  canvas->gameObject()->AddComponent<eng::CanvasGroup>()->interactable = false;
  EXPECT_FALSE(selectable->IsInteractable());
  EXPECT_EQ(selectable->currentSelectionState(), SelectionState::Disabled);
}

TEST_F(SelectableStates, SpriteSwapShowsTheStateSpriteOverTheImageSprite) {
  eng::Sprite own;
  eng::Sprite highlighted;
  eng::Sprite disabled;
  selectable->transition = eng::SelectableTransition::SpriteSwap;
  selectable->spriteState.highlightedSprite = &highlighted;
  selectable->spriteState.disabledSprite = &disabled;
  graphic->sprite = &own;

  MoveMouse({150, 150});
  RunFrames(1);
  EXPECT_EQ(graphic->activeSprite(), &highlighted);
  // The pointer is still over the button, so this also shows that disabled wins over highlighted,
  // and that the sprite changes without waiting for a frame.
  selectable->SetInteractable(false);
  EXPECT_EQ(graphic->activeSprite(), &disabled);
  selectable->SetInteractable(true);
  MoveMouse({700, 500});
  RunFrames(1);
  EXPECT_EQ(graphic->activeSprite(), &own) << "the normal state shows the image's own sprite";
}

}  // namespace
