/*
 * Uses a flag in the saved global data to open a screen once: it loads the data, stops if the flag
 * is set, and otherwise saves it before opening the screen.
 */
#include "flow/objects/trigger_last.h"

#include <memory>

#include "ClientArchive.pb.h"
#include "data/archive/archive_manager.h"
#include "player/player_controller.h"
#include "ui/manager/ui_manager.h"

void TriggerLast::OnTriggerEnter2D(eng::Collider2D* other) {
  if (!PlayerController::IsPlayer(other)) return;
  auto info = std::make_shared<ArchiveNs::GlobalInfo>();
  ArchiveNs::ArchiveManager::LoadData(info);
  if (info->lasttipped()) return;
  info->set_lasttipped(true);
  ArchiveNs::ArchiveManager::SaveData(info);
  GameLib::UIManager::Instance()->LoadUI(GameLib::UIType::EndUIEarly);
}
