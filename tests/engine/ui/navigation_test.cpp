// Keyboard and gamepad navigation of the UI: the first selection, moves between the buttons of a grid, buttons that
// cannot be reached (covered, not interactable, touch controls), Submit as a click, and the repeat of a held
// direction, all against the layout of the previous frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/gamepad.h"
#include "engine/input/input_system.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/navigation_input.h"
#include "engine/ui/on_screen_button.h"
#include "engine/ui/selectable.h"
#include "support/case_name.h"
#include "support/headless_fixture.h"
#include "ui_test_scene.h"

namespace {

using eng::GamepadButton;
using eng::Key;
using eng::Vector2;

// A selectable that counts its clicks.
class CountingButton : public eng::Selectable, public eng::IPointerClickHandler {
 public:
  void OnPointerClick(eng::PointerEventData&) override { ++clicks; }
  // A count and not a flag, so that a held key clicking twice would show.
  int clicks = 0;
};

// On an 800 x 600 screen, buttons of 60 x 60 in rows 150 pixels apart (row 0 on top, centres at y 480, 330) and
// columns 100 apart (centres at x 80, 180, 280...), named "r<row>c<column>".
class Navigation : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    canvas = ui_test::MakeCanvas(800, 600);
    events = ui_test::MakeEventSystem();
  }

  void MakeGrid(int rows, int columns) {
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const std::string name = "r" + std::to_string(row) + "c" + std::to_string(column);
        // The position is the button's lower left corner: row 0, column 1 goes to (150, 450),
        // which puts the centre of its 60 x 60 square at (180, 480).
        MakeButton(name, canvas->rectTransform(), {50.0f + 100.0f * column, 450.0f - 150.0f * row});
      }
    }
    RunFrames(1);  // laid out, so raycasts find them
  }

  // Adds the button to the list that Button() searches. It runs no frame, so a caller must run one
  // before navigation can find the button.
  CountingButton* MakeButton(const std::string& name, eng::RectTransform* parent, Vector2 at) {
    eng::Image* image = ui_test::MakeImage(name, parent, at, {60, 60});
    auto* button = image->gameObject()->AddComponent<CountingButton>();
    button->targetGraphic = image;
    buttons.push_back(button);
    return button;
  }

  CountingButton* Button(const std::string& name) const {
    for (CountingButton* button : buttons) {
      if (button->gameObject()->name() == name) return button;
    }
    // Marks the test as failed without stopping it, so the caller goes on with a null pointer.
    ADD_FAILURE() << "no button " << name;
    return nullptr;
  }

  std::string Selected() const {
    const eng::GameObject* selected = events->currentSelectedGameObject();
    // A word instead of an empty name, so a failed comparison reads clearly.
    return selected ? selected->name() : "nothing";
  }

  // Pressed for one frame, then released for one.
  void Tap(Key key) {
    eng::Keyboard::current().Press(key);
    RunFrames(1);
    // The frame with the key up makes the next Tap a new press and not a held key.
    eng::Keyboard::current().Release(key);
    RunFrames(1);
  }

  // Sets the selection directly, with no check that the button can be reached. Tests use this to
  // start from a covered, disabled or inactive button that navigation itself would skip.
  void Select(const std::string& name) { events->SetSelectedGameObject(Button(name)->gameObject()); }

  eng::Canvas* canvas = nullptr;
  eng::EventSystem* events = nullptr;
  std::vector<CountingButton*> buttons;
};

TEST_F(Navigation, FirstMoveSelectsTheTopLeftButtonWhateverTheDirection) {
  MakeGrid(2, 3);
  // With nothing selected, the direction only brings up a selection: Down gives r0c0, not the row
  // below it.
  Tap(Key::DownArrow);
  EXPECT_EQ(Selected(), "r0c0");
  EXPECT_EQ(Button("r0c0")->currentSelectionState(), eng::SelectionState::Selected);
  EXPECT_EQ(Button("r1c0")->currentSelectionState(), eng::SelectionState::Normal);
}

// A case at the edge of the grid has the same name in from and to, as the selection must neither
// wrap round nor be lost.
struct MoveCase {
  std::string name;
  std::string from;
  Key key;
  std::string to;
};

class NavigationMoves : public Navigation, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(NavigationMoves, GoToTheNearestButtonThatWayAndNeverOffTheEdge) {
  MakeGrid(2, 3);
  Select(GetParam().from);
  Tap(GetParam().key);
  EXPECT_EQ(Selected(), GetParam().to);
  EXPECT_EQ(Button(GetParam().to)->currentSelectionState(), eng::SelectionState::Selected);
}

// Arrow keys and W, A, S, D are mixed on purpose of coverage: each direction is tried once with
// either set, inside the grid or at its edge.
INSTANTIATE_TEST_SUITE_P(Grid, NavigationMoves,
                         ::testing::Values(MoveCase{"right along the row", "r0c0", Key::RightArrow, "r0c1"},
                                           MoveCase{"left along the row", "r1c2", Key::A, "r1c1"},
                                           MoveCase{"down the column", "r0c1", Key::S, "r1c1"},
                                           MoveCase{"up the column", "r1c2", Key::UpArrow, "r0c2"},
                                           MoveCase{"left edge", "r0c0", Key::LeftArrow, "r0c0"},
                                           MoveCase{"right edge", "r1c2", Key::D, "r1c2"},
                                           MoveCase{"top edge", "r0c1", Key::W, "r0c1"},
                                           MoveCase{"bottom edge", "r1c0", Key::DownArrow, "r1c0"}),
                         testsupport::CaseName());

struct BlockCase {
  std::string name;
  // Makes r0c1 unreachable.
  void (*block)(eng::RectTransform& canvas, CountingButton& button);
};

class NavigationSkips : public Navigation, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(NavigationSkips, UnreachableButtonsForTheNextOneAndForTheFirstSelection) {
  MakeGrid(1, 3);
  GetParam().block(*canvas->rectTransform(), *Button("r0c1"));
  // A cover image blocks a button only once it has been laid out, as reachability is judged on the
  // previous frame.
  RunFrames(1);
  Select("r0c0");
  Tap(Key::RightArrow);
  EXPECT_EQ(Selected(), "r0c2");

  // The same button as a selection that cannot be used: the next move starts again from the first one.
  Select("r0c1");
  Tap(Key::RightArrow);
  EXPECT_EQ(Selected(), "r0c0");
}

// The cover spans (140, 400)-(220, 520). That hides r0c1, which lies between x 150 and 210, and
// leaves r0c0, ending at 110, and r0c2, starting at 250, in the open.
INSTANTIATE_TEST_SUITE_P(
    Blocked, NavigationSkips,
    ::testing::Values(
        BlockCase{"covered by an image drawn above it",
                  [](eng::RectTransform& canvas, CountingButton&) { ui_test::MakeImage("cover", &canvas, {140, 400}, {80, 120}); }},
        BlockCase{"not interactable", [](eng::RectTransform&, CountingButton& button) { button.SetInteractable(false); }},
        BlockCase{"under a canvas group that is not interactable",
                  [](eng::RectTransform&, CountingButton& button) {
                    // The group sits on the button's own object, so it has to act on that object
                    // and not just on children.
                    button.gameObject()->AddComponent<eng::CanvasGroup>()->interactable = false;
                  }},
        BlockCase{"inactive", [](eng::RectTransform&, CountingButton& button) { button.gameObject()->SetActive(false); }}),
    testsupport::CaseName());

TEST_F(Navigation, FirstSelectionIsOnTheScreenDrawnOnTop) {
  MakeGrid(2, 3);
  // A dialog over the right of the grid, leaving r0c0 and r1c0 in sight, with its button lower than theirs.
  eng::RectTransform* dialog = ui_test::MakeImage("dialog", canvas->rectTransform(), {140, 0}, {660, 600})->rectTransform();
  // Column 0 ends at x 110 and the dialog starts at 140, so r0c0 can still be reached and is
  // higher and further left. That "ok" wins shows that being drawn on top counts before position.
  MakeButton("ok", dialog, {100, 100});
  RunFrames(1);
  Tap(Key::UpArrow);
  EXPECT_EQ(Selected(), "ok");
}

TEST_F(Navigation, TouchControlsAreNotTargets) {
  MakeGrid(1, 3);
  // Between the first two buttons, nearer to the first than the second is.
  eng::Image* pad = ui_test::MakeImage("jump", canvas->rectTransform(), {115, 465}, {30, 30});
  // The pad's centre is (130, 480), 50 pixels from that of r0c0, while r0c1 is 100 away. If touch
  // controls were targets, the move right would stop here.
  pad->gameObject()->AddComponent<eng::OnScreenButton>()->controlPath = "<Gamepad>/buttonSouth";
  RunFrames(1);
  Select("r0c0");
  Tap(Key::RightArrow);
  EXPECT_EQ(Selected(), "r0c1");
}

TEST_F(Navigation, SubmitClicksTheSelectedButtonOncePerPress) {
  MakeGrid(1, 3);
  Select("r0c1");
  eng::Keyboard::current().Press(Key::Enter);
  // Enter stays down for ten frames, so a submit taken from the key's state instead of its press
  // would click again and again.
  RunFrames(10);
  EXPECT_EQ(Button("r0c1")->clicks, 1) << "held, it clicks once";
  eng::Keyboard::current().Release(Key::Enter);
  RunFrames(1);
  Tap(Key::NumpadEnter);
  EXPECT_EQ(Button("r0c1")->clicks, 2);
  EXPECT_EQ(Button("r0c0")->clicks + Button("r0c2")->clicks, 0);
}

TEST_F(Navigation, SubmitLeavesUnusableSelectionsAlone) {
  MakeGrid(1, 3);
  // First of three selections that cannot be used: none at all, then a covered button, then a
  // disabled one.
  Tap(Key::Enter);
  Select("r0c1");
  ui_test::MakeImage("cover", canvas->rectTransform(), {140, 400}, {80, 120});
  RunFrames(1);
  Tap(Key::Enter);
  Select("r0c2");
  Button("r0c2")->SetEnabled(false);
  Tap(Key::Enter);
  // Checks every button, so a submit that went to a neighbour would fail as well.
  for (const CountingButton* button : buttons) EXPECT_EQ(button->clicks, 0) << button->gameObject()->name();
}

TEST_F(Navigation, ASubmitWithoutAnEventSystemIsNotKeptForTheNextOne) {
  MakeGrid(1, 3);
  Select("r0c0");
  events->SetEnabled(false);
  // The key goes down and up while the event system is disabled. r0c0 was selected beforehand, so
  // a submit kept from this press would have a button to click once the system is back.
  Tap(Key::Enter);
  events->SetEnabled(true);
  RunFrames(2);
  EXPECT_EQ(Button("r0c0")->clicks, 0);
}

TEST_F(Navigation, AGamepadMovesWithTheDpadAndStickAndSubmitsWithTheSouthButton) {
  MakeGrid(2, 3);
  eng::Gamepad& pad = eng::InputSystem::AddDevice<eng::Gamepad>();
  // Nothing is selected yet, so this press only selects r0c0 and does not move down.
  pad.Press(GamepadButton::DpadDown);
  RunFrames(1);
  pad.Release(GamepadButton::DpadDown);
  RunFrames(1);
  EXPECT_EQ(Selected(), "r0c0");
  // The stick leans slightly up, but the larger x decides, so the selection goes right.
  pad.SetStick(eng::GamepadStick::Left, {0.9f, 0.1f});
  RunFrames(1);
  // Back to the centre, so that the next push counts as a new move.
  pad.SetStick(eng::GamepadStick::Left, {});
  RunFrames(1);
  EXPECT_EQ(Selected(), "r0c1");
  // The right stick navigates too; negative y is down, from r0c1 to r1c1.
  pad.SetStick(eng::GamepadStick::Right, {0.0f, -1.0f});
  RunFrames(1);
  pad.SetStick(eng::GamepadStick::Right, {});
  RunFrames(1);
  EXPECT_EQ(Selected(), "r1c1");
  pad.Press(GamepadButton::South);
  RunFrames(1);
  pad.Release(GamepadButton::South);
  RunFrames(1);
  EXPECT_EQ(Button("r1c1")->clicks, 1);
}

TEST_F(Navigation, PointerClicksStillWorkAndAHoverKeepsTheKeyboardSelection) {
  MakeGrid(1, 3);
  Select("r0c0");
  // The centre of r0c2. Two frames of hovering there must not take the selection from r0c0.
  eng::Mouse::current().SetPosition({280, 480});
  RunFrames(2);
  EXPECT_EQ(Selected(), "r0c0");
  eng::Mouse::current().Press(eng::MouseButton::Left);
  RunFrames(1);
  eng::Mouse::current().Release(eng::MouseButton::Left);
  RunFrames(1);
  EXPECT_EQ(Button("r0c2")->clicks, 1);
  EXPECT_EQ(Selected(), "r0c2");
  // The mouse still rests on r0c2, but the move starts from the clicked button and the hover does
  // not pull the selection back.
  Tap(Key::LeftArrow);
  EXPECT_EQ(Selected(), "r0c1");
}

TEST_F(Navigation, AHeldDirectionRepeatsAfterADelayThenAtTheRepeatRate) {
  // The frame numbers expected below hold only for this step.
  ASSERT_FLOAT_EQ(frameTime, 0.02f);
  // Six columns leave room for exactly five moves, from r0c0 to r0c5.
  MakeGrid(1, 6);
  Select("r0c0");
  eng::Keyboard::current().Press(Key::RightArrow);
  std::vector<int> movedAt;
  std::string last = Selected();
  // Frames 0 to 41 take in the move at 40 and end before another could come at 45.
  for (int frame = 0; frame < 42; ++frame) {
    RunFrames(1);
    // Compares the selection before and after each frame, so an entry is the index of the frame in
    // which it moved.
    if (Selected() != last) movedAt.push_back(frame);
    last = Selected();
  }
  // At once, after 0.5 s (25 frames of 0.02 s), then every 0.1 s (5 frames).
  EXPECT_EQ(movedAt, (std::vector<int>{0, 25, 30, 35, 40}));

  // Released and pressed again, it moves at once.
  eng::Keyboard::current().Release(Key::RightArrow);
  RunFrames(1);
  // Tap holds the key for a single frame, far less than the 0.5 s delay, so arriving at r0c4 shows
  // that the move did not wait.
  Tap(Key::LeftArrow);
  EXPECT_EQ(Selected(), "r0c4");
}

}  // namespace
