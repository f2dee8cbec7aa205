#pragma once
// A player made of dice: every frame it may press keys, move the gamepad's sticks and buttons, or click and tap the
// buttons on screen (and now and then a point beside them), so long runs wander through the menus and the levels.
// The same seed plays the same stream. Used by the soak test and by the game's own random-input mode.
#include <cstdint>
#include <random>

#include "app/gesture_queue.h"
#include "engine/core/math/vector2.h"

namespace eng {
class Gamepad;
class Touchscreen;
class World;
}  // namespace eng

namespace lumenfold {

class RandomPlayer {
 public:
  // Adds a gamepad and a touchscreen to the engine's input system; call once the engine runs.
  explicit RandomPlayer(std::uint32_t seed);

  // Call before each frame: goes on with the current gesture, or picks the next one when it is over.
  void Act(const eng::World& world);

 private:
  void Pick(const eng::World& world);
  // A point on screen: the centre of an interactable button (usually) or anywhere.
  eng::Vector2 Target(const eng::World& world);
  void HoldKeys();
  void MovePad();
  void Tap(eng::Vector2 at);
  int Between(int low, int high);

  std::mt19937 dice_;
  eng::Gamepad* pad_;
  eng::Touchscreen* touch_;
  GestureQueue gesture_;
};

}  // namespace lumenfold
