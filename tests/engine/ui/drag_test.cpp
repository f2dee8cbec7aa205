// Drags from the mouse: the threshold measured from the press, the order of begin, drag and end, and what a drag
// taken by another object than the pressed one does to the press and its click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/ui/event_handlers.h"
#include "support/headless_fixture.h"
#include "ui_test_scene.h"

namespace {

using eng::Vector2;
using Names = std::vector<std::string>;

Names trace;

class Clicks : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler,
               public eng::IPointerClickHandler {
 public:
  void OnPointerDown(eng::PointerEventData&) override { trace.push_back("down " + gameObject()->name()); }
  void OnPointerUp(eng::PointerEventData&) override { trace.push_back("up " + gameObject()->name()); }
  void OnPointerClick(eng::PointerEventData&) override { trace.push_back("click " + gameObject()->name()); }
};

class Drags : public eng::Behaviour, public eng::IBeginDragHandler, public eng::IDragHandler,
              public eng::IEndDragHandler {
 public:
  void OnBeginDrag(eng::PointerEventData& data) override { Note("begin", data); }
  void OnDrag(eng::PointerEventData& data) override { Note("drag", data); }
  void OnEndDrag(eng::PointerEventData& data) override { Note("end", data); }

 private:
  void Note(const std::string& what, const eng::PointerEventData& data) {
    trace.push_back(what + " " + gameObject()->name() + " " + std::to_string(static_cast<int>(data.delta.x)));
  }
};

// A list that drags, holding an item that clicks; and a square that does both.
class DragEvents : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    trace.clear();
    canvas = ui_test::MakeCanvas(800, 600);
    ui_test::MakeEventSystem();
    eng::Image* list = ui_test::MakeImage("list", canvas->rectTransform(), {0, 0}, {400, 600});
    list->gameObject()->AddComponent<Drags>();
    ui_test::MakeImage("item", list->rectTransform(), {0, 0}, {400, 100})->gameObject()->AddComponent<Clicks>();
    eng::GameObject* both = ui_test::MakeImage("both", canvas->rectTransform(), {500, 0}, {300, 600})->gameObject();
    both->AddComponent<Clicks>();
    both->AddComponent<Drags>();
    RunFrames(1);
  }
  void At(Vector2 position) {
    eng::Mouse::current().SetPosition(position);
    RunFrames(1);
  }
  void Press() {
    eng::Mouse::current().Press(eng::MouseButton::Left);
    RunFrames(1);
  }
  void Release() {
    eng::Mouse::current().Release(eng::MouseButton::Left);
    RunFrames(1);
  }
  Names Take() {
    Names out = trace;
    trace.clear();
    return out;
  }
  eng::Canvas* canvas = nullptr;
};

TEST_F(DragEvents, MovesBelowTheThresholdStillClick) {
  At({100, 50});
  Press();
  At({109, 50});  // 9 pixels from the press
  At({100, 59});
  Release();
  EXPECT_EQ(Take(), (Names{"down item", "up item", "click item"}));
}

TEST_F(DragEvents, ADragOfTheListEndsThePressOfTheItemWithoutAClick) {
  At({100, 50});
  Press();
  At({105, 50});
  At({110, 50});  // 10 pixels from the press, in two moves
  At({130, 50});
  At({130, 50});  // no move: no drag event
  Release();
  EXPECT_EQ(Take(), (Names{"down item", "begin list 5", "up item", "drag list 5", "drag list 20", "end list 0"}));
}

TEST_F(DragEvents, AnObjectThatDragsAndClicksKeepsItsClick) {
  At({600, 50});
  Press();
  At({650, 50});
  Release();
  EXPECT_EQ(Take(), (Names{"down both", "begin both 50", "drag both 50", "up both", "click both", "end both 0"}));
}

}  // namespace
