/*
 * Going on and retrying both release this overlay before turning to the level director, while
 * returning to the title is left to the game manager, with no release here.
 */
#include "flow/screens/level_result_ui.h"

#include "flow/game_manager.h"
#include "flow/level/level_stage_director.h"
#include "ui/manager/ui_manager.h"

namespace UI {

using LevelNs::LevelStageDirector;

void LevelResultUI::NextLevel() {
  GameLib::UIManager::Instance()->ReleaseUI(GameLib::UIType::LevelResultUI);
  LevelStageDirector::EnterLevel(LevelStageDirector::LevelIndex() + 1);
}

void LevelResultUI::Retry() {
  GameLib::UIManager::Instance()->ReleaseUI(GameLib::UIType::LevelResultUI);
  // With no current director, the overlay is released and nothing is reset.
  if (LevelStageDirector* director = LevelStageDirector::Current()) director->ResetLevel(true);
}

void LevelResultUI::ReturnToTitle() { GameManager::Instance()->ReturnToTitle(); }

}  // namespace UI
