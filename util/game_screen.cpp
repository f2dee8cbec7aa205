/*
 * Asks the engine for the size on each call and caches nothing.
 */
#include "util/game_screen.h"

#include "engine/core/time.h"

namespace GameLib {

float GameScreen::width() { return static_cast<float>(eng::Screen::width()); }
float GameScreen::height() { return static_cast<float>(eng::Screen::height()); }

}  // namespace GameLib
