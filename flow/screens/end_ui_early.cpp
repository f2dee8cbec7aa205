/*
 * Closing releases the screen by its type through the UI manager.
 */
#include "flow/screens/end_ui_early.h"

#include "ui/manager/ui_manager.h"

namespace UI {

void EndUIEarly::Close() { GameLib::UIManager::Instance()->ReleaseUI(GameLib::UIType::EndUIEarly); }

}  // namespace UI
