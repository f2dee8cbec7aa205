/*
 * Looks up the current director for trigger handlers and logs the caller's label, such as
 * "LevelFlag Goal", when there is none.
 */
#include "flow/level/current_director.h"

#include "engine/core/log.h"

namespace LevelNs {

LevelStageDirector* CurrentDirectorFor(std::string_view what) {
  LevelStageDirector* director = LevelStageDirector::Current();
  if (!director) eng::Log::ErrorF("{}: touched by the player with no level director current", what);
  return director;
}

}  // namespace LevelNs
