/*
 * Passes the button press to GameManager, which ignores it during a level change.
 */
#include "flow/screens/end_ui.h"

#include "flow/game_manager.h"

namespace UI {

void EndUI::ReturnToTiltle() { GameManager::Instance()->ReturnToTitle(); }

}  // namespace UI
