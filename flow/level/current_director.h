#pragma once
// The current level director for a level object's trigger; null, with the error logged, when no level is current.
#include <string_view>

#include "flow/level/level_stage_director.h"

namespace LevelNs {

LevelStageDirector* CurrentDirectorFor(std::string_view what);

}  // namespace LevelNs
