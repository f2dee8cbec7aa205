// Bindings that do not fit their action, and binding sources destroyed while the manager still holds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "input/input_manager.h"
#include "input_routing_support.h"

namespace inputroutingtest {
namespace {

using eng::Key;
using InputNs::InputActionType;
using InputNs::InputEventDesc;
using InputNs::InputValueType;
using Strings = std::vector<std::string>;

eng::Keyboard& keyboard() { return eng::Keyboard::current(); }

// Starts each test with the input manager loaded; what the bindings receive is gathered in heard,
// and Take hands it over and empties it.
class BindingFaults : public RoutingTest {
 protected:
  void SetUp() override {
    RoutingTest::SetUp();
    LoadManager();
  }

  // Builds a binding that reports in every frame instead of on changes. The ui flag is a separate
  // argument and is not derived from the action, so a test can make the two disagree.
  InputEventDesc Polled(const std::string& tag, InputActionType action, InputValueType type, bool ui) {
    InputEventDesc desc = heard.Binding(tag, action, type);
    desc.frameUpdate = true;
    desc.ui = ui;
    return desc;
  }

  // Counts errors and not occurrences: an error holding the text twice still adds one.
  std::size_t ErrorsMentioning(const std::string& text) const {
    std::size_t count = 0;
    for (const std::string& error : Errors()) count += error.find(text) != std::string::npos ? 1 : 0;
    return count;
  }

  // Press and release get a frame each, so the manager sees both edges. The result also holds
  // whatever was heard since the last Take.
  Strings TapJump() {
    keyboard().Press(Key::K);
    RunFrames(1);
    keyboard().Release(Key::K);
    RunFrames(1);
    return heard.Take();
  }
};

// Move is marked ui although it is a Player action, and Point is the reverse; both still deliver
// their real values. Jump's flag fits and gives no error.
TEST_F(BindingFaults, APolledBindingReadsTheMapOfItsActionIdWhateverItsUiFlag) {
  AddSource("S", false,
            {Polled("move", InputActionType::Move, InputValueType::Vector2, true),
             Polled("jump", InputActionType::Jump, InputValueType::Vector1, false),
             Polled("point", InputActionType::Point, InputValueType::Vector2, false)});
  keyboard().Press(Key::W);
  eng::Mouse::current().SetPosition({120.0f, 40.0f});
  RunFrames(3);
  // One frame's reports in the order of the bindings. Three frames repeat them three times, while
  // each mismatch is logged once and not per frame.
  const Strings tick = {"move (0.00, 1.00)", "jump 0.00", "point (120.00, 40.00)"};
  EXPECT_EQ(heard.Take(), (Strings{tick[0], tick[1], tick[2], tick[0], tick[1], tick[2], tick[0], tick[1], tick[2]}));
  EXPECT_EQ(Errors().size(), 2u);
  EXPECT_EQ(ErrorsMentioning("Move"), 1u) << "marked ui, read from the Player map, logged once";
  EXPECT_EQ(ErrorsMentioning("Point"), 1u) << "not marked ui, read from the UI map, logged once";
}

// Jump is a button, so it can be read as one number but not as a vector, and Move is a vector that
// cannot be read as one number. A misfit read delivers zero and the binding still gets its calls.
TEST_F(BindingFaults, AReadOfAShapeTheActionCannotGiveGetsZeroAndOneError) {
  InputEventDesc jumpFloat = heard.Binding("jumpfloat", InputActionType::Jump, InputValueType::Vector1);
  jumpFloat.IgnoreBlockCheck = true;
  AddSource("S", false,
            {heard.Binding("jumpvec", InputActionType::Jump, InputValueType::Vector2), jumpFloat,
             Polled("movefloat", InputActionType::Move, InputValueType::Vector1, false)});
  // The polled binding already reports in this first frame; taking that away leaves the loop with
  // the reports of its own frames.
  RunFrames(1);
  heard.Take();
  keyboard().Press(Key::W);
  // The second round shows that the error is not repeated: jumpvec is called four times in all,
  // twice pressed and twice released, and logs once.
  for (int i = 0; i < 2; ++i) {
    keyboard().Press(Key::K);
    RunFrames(1);
    EXPECT_EQ(heard.Take(), (Strings{"jumpvec (0.00, 0.00)", "jumpfloat 1.00", "movefloat 0.00"}));
    keyboard().Release(Key::K);
    RunFrames(1);
    EXPECT_EQ(heard.Take(), (Strings{"jumpvec canceled (0.00, 0.00)", "jumpfloat canceled 0.00", "movefloat 0.00"}));
  }
  EXPECT_EQ(Errors().size(), 2u);
  EXPECT_EQ(ErrorsMentioning("Vector2 binding of Jump"), 1u);
  EXPECT_EQ(ErrorsMentioning("Vector1 binding of Move"), 1u);
}

// Sources stack up as A, B, C, and the topmost live one should hear the input. With B destroyed
// and C removed, the manager must step over the dead entry and register A again.
TEST_F(BindingFaults, RemovingTheTopSkipsDestroyedSourcesToTheTopmostLiveOne) {
  AddSource("A", true, {heard.Binding("A", InputActionType::Jump, InputValueType::Button)});
  TestInputSource& b = AddSource("B", true, {heard.Binding("B", InputActionType::Jump, InputValueType::Button)});
  TestInputSource& c = AddSource("C", true, {heard.Binding("C", InputActionType::Jump, InputValueType::Button)});
  RunFrames(1);
  // B is destroyed without being removed from the manager first, so its entry is still in the
  // stack when C goes.
  eng::DestroyImmediate(b.gameObject());
  manager().RemoveInputController(&c);
  RunFrames(1);
  EXPECT_EQ(TapJump(), (Strings{"A pressed", "A released"}));
  EXPECT_TRUE(Errors().empty());
}

// With X dead and Y removed no live source is left, so a tap reaches nobody. Z is then added to
// show that the manager still works after its stack ran empty.
TEST_F(BindingFaults, RemovingTheTopOverOnlyDestroyedSourcesRegistersNothing) {
  TestInputSource& x = AddSource("X", true, {heard.Binding("X", InputActionType::Jump, InputValueType::Button)});
  TestInputSource& y = AddSource("Y", true, {heard.Binding("Y", InputActionType::Jump, InputValueType::Button)});
  RunFrames(1);
  eng::DestroyImmediate(x.gameObject());
  manager().RemoveInputController(&y);
  RunFrames(1);
  EXPECT_TRUE(TapJump().empty());

  AddSource("Z", true, {heard.Binding("Z", InputActionType::Jump, InputValueType::Button)});
  RunFrames(1);
  EXPECT_EQ(TapJump(), (Strings{"Z pressed", "Z released"})) << "the stack holds nothing of X any more";
}

// Here the dead source is itself on top, and its bindings have to go when B is laid over it,
// although A can no longer be asked for them. The tap must reach B alone.
TEST_F(BindingFaults, ADestroyedTopLosesItsBindingsWhenCovered) {
  TestInputSource& a = AddSource("A", true, {heard.Binding("A", InputActionType::Jump, InputValueType::Button)});
  RunFrames(1);
  eng::DestroyImmediate(a.gameObject());
  AddSource("B", true, {heard.Binding("B", InputActionType::Jump, InputValueType::Button)});
  RunFrames(1);
  EXPECT_EQ(TapJump(), (Strings{"B pressed", "B released"}));
}

}  // namespace
}  // namespace inputroutingtest
