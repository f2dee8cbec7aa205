/*
 * Stores each caught ray turned about the hit normal, keeping its start and remaining distance.
 */
#include "light/player_light_reflecter.h"

#include "util/game_util.h"

void PlayerLightReflecter::AddLine(const Line& line, const eng::RaycastHit2D& hit) {
  lines.emplace_back(line.Position, GameLib::GameUtil::CalculateReflection(line.Dir, hit.normal), line.Distance);
}
