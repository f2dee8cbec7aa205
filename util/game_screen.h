#pragma once
// The screen's size in pixels, as floats for layout arithmetic.
namespace GameLib {

struct GameScreen {
  static float width();
  static float height();
};

}  // namespace GameLib
