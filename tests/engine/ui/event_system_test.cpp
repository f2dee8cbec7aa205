// Raycasts over overlapping and blocking graphics, and the pointer and selection events the event system sends
// from the mouse and the touchscreen, against the layout of the previous frame.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/input/mouse.h"
#include "engine/input/touchscreen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "support/headless_fixture.h"
#include "ui_test_scene.h"

namespace {

using eng::Vector2;

// Changes the simulated mouse or touchscreen, runs a frame and checks what the event system did,
// either by raycasting directly at a screen point or by reading the lines that Recorder components
// append to one shared trace. The base fixture builds three overlapping images; one suite alters B
// before raycasting, and another adds recorders to A and B and drains the trace between steps. A
// frame must run after a scene or device change before its effect is checked, because raycasts use
// the layout of the last frame. The trace is global, so SetUp empties it for each test.
std::vector<std::string> trace;

// Records every UI event it receives as "<event> <object>".
class Recorder : public eng::Behaviour,
                 public eng::IPointerEnterHandler,
                 public eng::IPointerExitHandler,
                 public eng::IPointerDownHandler,
                 public eng::IPointerUpHandler,
                 public eng::IPointerClickHandler,
                 public eng::ISelectHandler,
                 public eng::IDeselectHandler {
 public:
  void OnPointerEnter(eng::PointerEventData&) override { Note("enter"); }
  void OnPointerExit(eng::PointerEventData&) override { Note("exit"); }
  void OnPointerDown(eng::PointerEventData&) override { Note("down"); }
  void OnPointerUp(eng::PointerEventData&) override { Note("up"); }
  void OnPointerClick(eng::PointerEventData&) override { Note("click"); }
  void OnSelect(eng::BaseEventData&) override { Note("select"); }
  void OnDeselect(eng::BaseEventData&) override { Note("deselect"); }

 private:
  // Notes the object this component sits on, not the graphic that was hit, so an event that climbs
  // from a child is recorded under the ancestor that handled it.
  void Note(const std::string& event) { trace.push_back(event + " " + gameObject()->name()); }
};

// A full-screen backdrop and two overlapping squares: A at (100, 100)-(300, 300), B drawn after it at
// (200, 200)-(400, 400); (250, 250) lies in all three.
class UIEvents : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    trace.clear();
    canvas = ui_test::MakeCanvas(800, 600);
    events = ui_test::MakeEventSystem();
    // Creation order is draw order: back, A and B get sibling indices 0, 1 and 2, so a point in
    // all three lists B first. No frame runs here, so tests can still change the scene before its
    // first layout.
    back = ui_test::MakeImage("back", canvas->rectTransform(), {0, 0}, {800, 600});
    a = ui_test::MakeImage("A", canvas->rectTransform(), {100, 100}, {200, 200});
    b = ui_test::MakeImage("B", canvas->rectTransform(), {200, 200}, {200, 200});
  }

  // Raycasts without any device or frame, so it sees the layout the last frame left. The order of
  // RaycastAll is kept, so a comparison checks the order of the hits as well as which they are.
  std::vector<std::string> HitsAt(Vector2 screen) {
    eng::PointerEventData data;
    data.position = screen;
    std::vector<eng::RaycastResult> results;
    events->RaycastAll(data, results);
    std::vector<std::string> names;
    for (const eng::RaycastResult& hit : results) {
      names.push_back(hit.gameObject->name() + (hit.interactable ? "" : " (not interactable)"));
    }
    return names;
  }

  static void MoveMouse(Vector2 to) { eng::Mouse::current().SetPosition(to); }
  void Frame() { RunFrames(1); }

  eng::Canvas* canvas = nullptr;
  eng::EventSystem* events = nullptr;
  eng::Image* back = nullptr;
  eng::Image* a = nullptr;
  eng::Image* b = nullptr;
};

using Names = std::vector<std::string>;

// The change is applied to B before the frame that lays the scene out; hits is the expected list
// at (250, 250), topmost first.
struct BlockingCase {
  std::string name;
  void (*change)(eng::Image& b);
  Names hits;
};

// GoogleTest finds this overload by its name and prints the case name on a failure instead of the
// raw bytes of the struct.
void PrintTo(const BlockingCase& c, std::ostream* os) { *os << c.name; }

class RaycastOrder : public UIEvents, public testing::WithParamInterface<BlockingCase> {};

TEST_P(RaycastOrder, ListsEveryHitTopmostFirst) {
  GetParam().change(*b);
  Frame();
  EXPECT_EQ(HitsAt({250, 250}), GetParam().hits);
  // (150, 150) lies in A but short of B, which starts at 200, so whatever a case does to B must
  // leave this list alone.
  EXPECT_EQ(HitsAt({150, 150}), (Names{"A", "back"})) << "outside B";
  // x = 900 is past the 800-wide canvas, so even the backdrop is missed.
  EXPECT_EQ(HitsAt({900, 150}), Names{}) << "off screen";
}

// Puts a new group between the image and its parent and returns its CanvasGroup for the caller to
// set. Anchors from 0 to 1 with a zero size delta stretch the group over the whole parent, and the
// image keeps its place on screen. The group is created after A, so B still draws above A, and
// having no graphic it adds no hit of its own.
eng::CanvasGroup* GroupAround(eng::Image& image) {
  eng::RectTransform* group = eng::CreateUIObject("group", image.rectTransform()->parentRect());
  group->SetAnchorMin({0, 0});
  group->SetAnchorMax({1, 1});
  group->SetSizeDelta({0, 0});
  image.transform()->SetParent(group->transform(), true);
  return group->gameObject()->AddComponent<eng::CanvasGroup>();
}

// A cleared raycastTarget, a cleared blocksRaycasts and a disabled image take B out of the list,
// while zero alpha and a group that is not interactable leave it there, the latter marked as such.
// In the last case, moving B to index 1 turns back, A, B into back, B, A, so A is hit first.
INSTANTIATE_TEST_SUITE_P(
    Table, RaycastOrder,
    testing::Values(BlockingCase{"Overlapping", [](eng::Image&) {}, {"B", "A", "back"}},
                    BlockingCase{"RaycastTargetOff", [](eng::Image& b) { b.raycastTarget = false; }, {"A", "back"}},
                    BlockingCase{"GroupLetsRaycastsThrough",
                                 [](eng::Image& b) { GroupAround(b)->blocksRaycasts = false; }, {"A", "back"}},
                    BlockingCase{"GroupNotInteractableStillBlocks",
                                 [](eng::Image& b) { GroupAround(b)->interactable = false; },
                                 {"B (not interactable)", "A", "back"}},
                    BlockingCase{"InvisibleStillBlocks", [](eng::Image& b) { GroupAround(b)->alpha = 0; },
                                 {"B", "A", "back"}},
                    BlockingCase{"DisabledIsGone", [](eng::Image& b) { b.SetEnabled(false); }, {"A", "back"}},
                    BlockingCase{"FirstSiblingDrawsBelow",
                                 [](eng::Image& b) { b.transform()->SetSiblingIndex(1); }, {"A", "B", "back"}}),
    [](const testing::TestParamInfo<BlockingCase>& info) { return info.param.name; });

TEST_F(UIEvents, CanvasesOfHigherSortingOrderLieOnTop) {
  eng::Canvas* over = ui_test::MakeCanvas(800, 600, "over");
  over->sortingOrder = 5;
  // The popup covers (240, 240)-(260, 260), so the point tested below lies in it as well as in the
  // three images of the main canvas.
  ui_test::MakeImage("popup", over->rectTransform(), {240, 240}, {20, 20});
  // Drawn first but sorted above: a later canvas of a lower order lies below.
  eng::Canvas* under = ui_test::MakeCanvas(800, 600, "under");
  under->sortingOrder = -1;
  ui_test::MakeImage("floor", under->rectTransform(), {0, 0}, {800, 600});
  Frame();
  EXPECT_EQ(HitsAt({250, 250}), (Names{"popup", "B", "A", "back", "floor"}));
}

TEST_F(UIEvents, HitsUseTheLayoutOfThePreviousFrame) {
  Frame();
  // B now belongs at (500, 200)-(700, 400), but until a frame runs the raycast still finds it at
  // (250, 250).
  ui_test::Place(b->rectTransform(), {500, 200}, {200, 200});
  EXPECT_EQ(HitsAt({250, 250}), (Names{"B", "A", "back"})) << "until the next layout pass";
  Frame();
  EXPECT_EQ(HitsAt({250, 250}), (Names{"A", "back"}));
  EXPECT_EQ(HitsAt({550, 250}), (Names{"B", "back"}));
}

class PointerEvents : public UIEvents {
 protected:
  void SetUp() override {
    UIEvents::SetUp();
    for (eng::Image* image : {a, b}) image->gameObject()->AddComponent<Recorder>();
    // A label inside A, which handles nothing itself.
    label = ui_test::MakeImage("A.label", a->rectTransform(), {10, 10}, {50, 50});
    // Lays the scene out, so that the first pointer move of a test is checked against real
    // rectangles.
    Frame();
  }
  // Returns the events since the last call and empties the trace, so each expectation covers its
  // own steps only.
  Names Take() {
    Names out = trace;
    trace.clear();
    return out;
  }
  eng::Image* label = nullptr;
};

TEST_F(PointerEvents, ClickNeedsTheReleaseOverThePressedObject) {
  MoveMouse({150, 150});
  Frame();
  eng::Mouse::current().Press(eng::MouseButton::Left);
  Frame();
  eng::Mouse::current().Release(eng::MouseButton::Left);
  Frame();
  // The press moves the selection before it sends down, and the release sends up before click.
  EXPECT_EQ(Take(), (Names{"enter A", "select A", "down A", "up A", "click A"}));

  // Pressed on A, released on B: A hears its release, nobody clicks.
  eng::Mouse::current().Press(eng::MouseButton::Left);
  Frame();
  MoveMouse({350, 350});
  Frame();
  eng::Mouse::current().Release(eng::MouseButton::Left);
  Frame();
  // A is still selected from the first click, so this press adds no select line.
  EXPECT_EQ(Take(), (Names{"down A", "exit A", "enter B", "up A"}));

  // Leaving and coming back before the release still clicks.
  MoveMouse({150, 150});
  Frame();
  eng::Mouse::current().Press(eng::MouseButton::Left);
  Frame();
  MoveMouse({700, 500});
  Frame();
  MoveMouse({150, 150});
  // Set in the same frame as the move back: the pointer enters A before the release is handled, so
  // the click still counts.
  eng::Mouse::current().Release(eng::MouseButton::Left);
  Frame();
  EXPECT_EQ(Take(), (Names{"exit B", "enter A", "down A", "exit A", "enter A", "up A", "click A"}));
}

TEST_F(PointerEvents, EnterAndExitStopAtTheCommonAncestor) {
  MoveMouse({150, 150});
  Frame();
  MoveMouse({120, 120});  // onto A's label: still inside A
  Frame();
  MoveMouse({350, 350});
  Frame();
  MoveMouse({700, 500});  // the backdrop handles nothing
  Frame();
  // Going from A to B sends exit before enter; the last move adds only an exit, as the backdrop
  // has no recorder.
  EXPECT_EQ(Take(), (Names{"enter A", "exit A", "enter B", "exit B"}));
}

TEST_F(PointerEvents, PressesMoveTheSelection) {
  const auto click = [&](Vector2 at) {
    MoveMouse(at);
    eng::Mouse::current().Press(eng::MouseButton::Left);
    Frame();
    eng::Mouse::current().Release(eng::MouseButton::Left);
    Frame();
  };
  click({150, 150});
  EXPECT_EQ(events->currentSelectedGameObject(), a->gameObject());
  click({350, 350});
  EXPECT_EQ(events->currentSelectedGameObject(), b->gameObject());
  // The backdrop cannot be selected, yet pressing it still clears the selection.
  click({700, 500});
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
  Names selections;
  for (const std::string& event : Take()) {
    // "deselect" contains "select", so this one search keeps both kinds and drops enter, down, up,
    // click and exit.
    if (event.find("select") != std::string::npos) selections.push_back(event);
  }
  EXPECT_EQ(selections, (Names{"select A", "deselect A", "select B", "deselect B"}));

  // Selection events are sent inside the call, with no frame needed, and selecting the same object
  // again sends nothing.
  events->SetSelectedGameObject(a->gameObject());
  events->SetSelectedGameObject(a->gameObject());
  events->SetSelectedGameObject(nullptr);
  EXPECT_EQ(Take(), (Names{"select A", "deselect A"}));
}

TEST_F(PointerEvents, ObjectsBelowAGroupThatIsNotInteractableHearNothing) {
  GroupAround(*b)->interactable = false;
  Frame();
  MoveMouse({250, 250});
  eng::Mouse::current().Press(eng::MouseButton::Left);
  Frame();
  eng::Mouse::current().Release(eng::MouseButton::Left);
  Frame();
  EXPECT_EQ(Take(), Names{}) << "B is not interactable and hides A";
  // Only the events are withheld; B still counts as being under the pointer.
  EXPECT_TRUE(events->IsPointerOverGameObject());
}

TEST_F(PointerEvents, FingersTapAndLeave) {
  auto& touch = eng::InputSystem::AddDevice<eng::Touchscreen>();
  touch.BeginTouch(7, {350, 350});
  Frame();
  touch.EndTouch(7);
  Frame();
  // A finger has no hover: touching down enters B first, and lifting it exits B after the click,
  // where a mouse would stay over it.
  EXPECT_EQ(Take(), (Names{"enter B", "select B", "down B", "up B", "click B", "exit B"}));
  EXPECT_FALSE(events->IsPointerOverGameObject(0));
}

TEST_F(PointerEvents, NothingHappensWithoutAnEventSystem) {
  // The object is gone when this call returns, so events must not be used in the rest of the test.
  eng::DestroyImmediate(events->gameObject());
  MoveMouse({150, 150});
  eng::Mouse::current().Press(eng::MouseButton::Left);
  Frame();
  EXPECT_EQ(Take(), Names{});
}

}  // namespace
