/*
 * Sets up a canvas, an event system and buttons whose callbacks all write to one trace. Listeners,
 * code callbacks and the click sound share that trace, which lets a test check their order against
 * each other. SetUp has to run before MakeButton, since the canvas is the parent of each button. A
 * test then acts on a button and reads the trace with Take().
 */
#include "button_test_support.h"

#include "../../engine/ui/ui_test_scene.h"

namespace buttontest {

void ButtonTest::SetUp() {
  HeadlessTest::SetUp();
  canvas = ui_test::MakeCanvas(800, 600);
  events = ui_test::MakeEventSystem();
  // Replaces the click sound's player, so a sound shows up as the entry "sound", without a button
  // name.
  GameLib::UI::UIClickSound::SetPlayer([this] { trace.push_back("sound"); });
}

ButtonElement* ButtonTest::MakeButton(const std::string& name, eng::Vector2 position) {
  eng::Image* image = ui_test::MakeImage(name, canvas->rectTransform(), position, {100, 100});
  auto* button = image->gameObject()->AddComponent<ButtonElement>();
  button->targetGraphic = image;
  // The name is copied into the callback but the trace is reached through the fixture, so the
  // fixture must outlive every call. A click on "B" adds "onClick B".
  const auto note = [this, name](const std::string& what) { trace.push_back(what + " " + name); };
  const auto noteFlag = [this, name](const std::string& what, bool flag) {
    // Callbacks with a flag add its value, as in "onSelectBg B true".
    trace.push_back(what + " " + name + (flag ? " true" : " false"));
  };
  button->onClick.AddListener([note] { note("onClick"); });
  button->onSelect.AddListener([note] { note("onSelect"); });
  button->onDeselect.AddListener([note] { note("onDeselect"); });
  button->onPointerEnter.AddListener([note] { note("onPointerEnter"); });
  button->onPointerExit.AddListener([note] { note("onPointerExit"); });
  button->onSelectBg.AddListener([noteFlag](bool on) { noteFlag("onSelectBg", on); });
  button->onPointerLongTimeSelect.AddListener([noteFlag](bool on) { noteFlag("onPointerLongTimeSelect", on); });
  // The button's address identifies all the delegates added below.
  const void* token = button;
  button->onButtonClick += eng::Delegate<ButtonElement*>(token, [note](ButtonElement*) { note("onButtonClick"); });
  using FlagDelegate = eng::Delegate<ButtonElement*, bool>;
  button->onButtonSelect += FlagDelegate(token, [noteFlag](ButtonElement*, bool on) { noteFlag("onButtonSelect", on); });
  button->onButtonSelectBg +=
      FlagDelegate(token, [noteFlag](ButtonElement*, bool on) { noteFlag("onButtonSelectBg", on); });
  button->onButtonPointerEnter +=
      FlagDelegate(token, [noteFlag](ButtonElement*, bool on) { noteFlag("onButtonPointerEnter", on); });
  button->onButtonLongSelect +=
      FlagDelegate(token, [noteFlag](ButtonElement*, bool on) { noteFlag("onButtonLongSelect", on); });
  using DragDelegate = eng::Delegate<ButtonElement*, eng::PointerEventData&>;
  button->onButtonDragBegin += DragDelegate(token, [note](ButtonElement*, eng::PointerEventData&) { note("onButtonDragBegin"); });
  button->onButtonDrag += DragDelegate(token, [note](ButtonElement*, eng::PointerEventData&) { note("onButtonDrag"); });
  button->onButtonDragEnd += DragDelegate(token, [note](ButtonElement*, eng::PointerEventData&) { note("onButtonDragEnd"); });
  return button;
}

// Copies the trace and empties it, so each call returns only what happened since the last one.
// Calling it without using the result drops the entries of a test's preparation.
Names ButtonTest::Take() {
  Names out = trace;
  trace.clear();
  return out;
}

}  // namespace buttontest
