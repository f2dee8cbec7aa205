// The keyboard drives "Move" through its "WASD" composite: each direction on two keys, digital and normalised.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/input/keyboard.h"
#include "input_test_support.h"
#include "support/headless_fixture.h"

namespace {

using eng::Key;
using eng::Vector2;

// Runs one parameterised test per key chord: the keys are pressed in the listed order within a
// single frame, then Move's final value and its notifications are compared with the entry. The
// order of the keys matters, since every press that changes the composite reports its own step.
struct Chord {
  const char* label;
  std::vector<Key> keys;
  Vector2 move;
  std::vector<std::string> notifications;
};

// GoogleTest finds this overload through the parameter's namespace and prints the label; without
// it, a failure would show the struct's raw bytes.
void PrintTo(const Chord& c, std::ostream* os) { *os << c.label; }

class KeyboardMove : public testsupport::HeadlessTest, public ::testing::WithParamInterface<Chord> {};

TEST_P(KeyboardMove, GivesTheCompositeValue) {
  const Chord& chord = GetParam();
  auto asset = inputtest::GameAsset();
  eng::InputAction& move = *asset->FindAction("Move", true);
  inputtest::Recorder recorder;
  recorder.Watch(move);
  asset->Enable();

  for (Key key : chord.keys) eng::Keyboard::current().Press(key);
  RunFrames(1);

  const Vector2 value = move.ReadValue<Vector2>();
  // The value is compared with a tolerance because the diagonals come from a normalisation. The
  // notifications can be compared exactly, as their text is rounded to two decimals.
  EXPECT_NEAR(value.x, chord.move.x, 1e-6f);
  EXPECT_NEAR(value.y, chord.move.y, 1e-6f);
  EXPECT_EQ(recorder.Take(), chord.notifications);
}

// W and D add up to (1, 1), which is scaled to length 1 and gives 0.7071 per axis. The labels
// become test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Chords, KeyboardMove,
    ::testing::Values(
        Chord{"W", {Key::W}, {0, 1}, {"started (0.00, 1.00)", "performed (0.00, 1.00)"}},
        Chord{"Up", {Key::UpArrow}, {0, 1}, {"started (0.00, 1.00)", "performed (0.00, 1.00)"}},
        // The second key of a held direction changes nothing.
        Chord{"W_and_Up", {Key::W, Key::UpArrow}, {0, 1}, {"started (0.00, 1.00)", "performed (0.00, 1.00)"}},
        Chord{"W_and_D", {Key::W, Key::D}, {0.70710677f, 0.70710677f},
              {"started (0.00, 1.00)", "performed (0.00, 1.00)", "performed (0.71, 0.71)"}},
        Chord{"Left_and_S", {Key::LeftArrow, Key::S}, {-0.70710677f, -0.70710677f},
              {"started (-1.00, 0.00)", "performed (-1.00, 0.00)", "performed (-0.71, -0.71)"}},
        // Opposite directions cancel out: back to zero, so the action is canceled.
        Chord{"A_and_D", {Key::A, Key::D}, {0, 0},
              {"started (-1.00, 0.00)", "performed (-1.00, 0.00)", "canceled (0.00, 0.00)"}},
        Chord{"Unbound_key", {Key::Q}, {0, 0}, {}}),
    [](const ::testing::TestParamInfo<Chord>& info) { return std::string(info.param.label); });

}  // namespace
