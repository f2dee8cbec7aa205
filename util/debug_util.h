#pragma once
// Development checks that log instead of stopping the game.
#include "engine/core/object.h"

namespace GameLib {

struct DebugUtil {
  // Logs "Assert wrong" when the condition is false.
  static void Assert(bool condition);
  // Accepts an engine object and checks nothing.
  static void Assert(const eng::Object* obj);
};

}  // namespace GameLib
