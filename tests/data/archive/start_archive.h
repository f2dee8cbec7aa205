#pragma once
// What the game does with its saves at every start: install the file store in the data folder, prepare it (its load
// routine and the routines it yields, run to the end) and read the save file.
#include "data/archive/archive_manager.h"
#include "engine/core/routine.h"

namespace archivetest {

inline void StartArchive() {
  const eng::RoutinePtr load = ArchiveNs::ArchiveManager::LoadManager();
  while (load->MoveNext()) {
    if (const eng::RoutinePtr inner = load->Current().AsRoutine()) {
      while (inner->MoveNext()) {
      }
    }
  }
  ArchiveNs::ArchiveManager::LoadUserArchive();
}

}  // namespace archivetest
