/*
 * Opening the hall goes through the UI manager's main stack; quitting goes straight to the
 * application.
 */
#include "flow/screens/start_menu_ui.h"

#include "engine/core/engine.h"
#include "ui/manager/ui_manager.h"

namespace UI {

void StartMenuUI::EnterHall() { GameLib::UIManager::Instance()->LoadUIMainStack(GameLib::UIType::HallUI, true); }

void StartMenuUI::ExitGame() { eng::Application::Quit(); }

}  // namespace UI
