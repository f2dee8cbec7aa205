/*
 * Turns a false condition into one logged error and then returns normally, so callers run on.
 */
#include "util/debug_util.h"

#include "engine/core/log.h"

namespace GameLib {

void DebugUtil::Assert(bool condition) {
  if (!condition) eng::Log::Error("Assert wrong");
}

void DebugUtil::Assert(const eng::Object* obj) { (void)obj; }

}  // namespace GameLib
