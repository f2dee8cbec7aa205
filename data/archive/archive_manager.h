#pragma once
// ArchiveManager: the save archive in memory. It reads "UserSave" once into a store of bytes per
// message type, fills fresh messages from that store (LoadData) and, on every save, re-encodes
// every message it holds and replaces the whole file. Main thread only.
//
// Usage: make a fresh message, LoadData it, read or change it, SaveData it when it changed:
//   auto level = std::make_shared<ArchiveNs::LevelArchive>();
//   ArchiveNs::ArchiveManager::LoadData(level);
//   level->set_unlocklevelindex(3);
//   ArchiveNs::ArchiveManager::SaveData(level);
#include <memory>
#include <string_view>

#include "data/archive/archive_operator.h"
#include "data/archive/user_archive_data.h"
#include "engine/core/routine.h"

namespace ArchiveNs {

class ArchiveManager {
 public:
  ArchiveManager() = delete;

  static constexpr std::string_view GlobalSave = "GlobalSave";
  static std::string_view UserSave() { return SaveHeader; }

  // Installs the file store for "UserSave" in the persistent data folder, then yields its
  // preparation routine. Run once, first thing at start-up.
  static eng::RoutinePtr LoadManager();
  // Reads the whole store into the stored bytes; run once, right after LoadManager. A damaged
  // file is read up to the fault and logged; a file that cannot be read at all is logged and read
  // as empty. Whenever the load did not take the file whole (also a payload cut short, bytes after
  // the last entry, or no entry at all), the original is kept aside ("UserSave.bak") before the
  // first rewrite.
  static void LoadUserArchive();
  // True once LoadUserArchive has run for the installed store: only then do the stored bytes stand for the file.
  static bool IsUserArchiveRead();

  // Decode-merges the stored bytes of the message's type into it (nothing stored: left as is),
  // then calls OnDeserialize. Does not hold the message. False when the stored bytes do not
  // decode: logged with the key, the message keeps the whole fields before the fault, and
  // OnDeserialize is not called. Throws std::invalid_argument for a null message.
  static bool LoadData(IUserArchiveData& data);
  template <UserArchiveMessage M>
  static bool LoadData(const std::shared_ptr<M>& message) {
    UserArchiveData<M> adapter(message);
    return LoadData(adapter);
  }

  // Holds the object itself (not a copy) as its type's current value, replacing the one held
  // before, and rewrites the whole file from every held object. True once the file is written.
  // False (and logged) when nothing was written: no store, the archive not read yet (a save then
  // would drop every stored entry), or a failed write. The new encodings stay in memory, so the
  // next save writes them. Throws std::invalid_argument for a null object.
  static bool SaveData(std::shared_ptr<IUserArchiveData> data);
  template <UserArchiveMessage M>
  static bool SaveData(std::shared_ptr<M> message) {
    return SaveData(std::make_shared<UserArchiveData<M>>(std::move(message)));
  }
  // The rewrite of SaveData without a new object; true without writing when nothing is held.
  static bool SaveUserArchive();

  // The game installs its store through LoadManager; tests and tools install others here. The
  // new store counts as not read until LoadUserArchive runs.
  static void InstallOperator(std::shared_ptr<ArchiveOperator> store);

 private:
  static constexpr std::string_view SaveHeader = "UserSave";
};

}  // namespace ArchiveNs
