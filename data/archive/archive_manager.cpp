/*
 * Keeps one process-wide ArchiveState behind the static methods. A store is installed first, then
 * LoadUserArchive fills the stored bytes from it; until then RefuseEarlySave turns saves away.
 * LoadData merges from the stored bytes, while SaveData holds the live object and calls Rewrite,
 * which encodes the held objects over their stored entries and writes the complete set. Entries
 * whose type was not saved in this session thus go back to the file with the bytes they were read
 * with.
 */
#include "data/archive/archive_manager.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/archive/archive_container.h"
#include "data/archive/file_archive_operator.h"
#include "data/archive/payload_merge.h"
#include "data/archive/stored_entries.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/reset_hooks.h"

namespace ArchiveNs {
namespace {

// What the first rewrite must keep aside before it replaces the store: the bytes read, or, when
// they could not be read, the stored data itself (nullopt).
struct PendingKeep {
  // Nullopt here still means that something must be kept; an empty pendingKeep means that nothing
  // must.
  std::optional<std::string> bytesRead;
};

struct ArchiveState {
  std::shared_ptr<ArchiveOperator> store;
  // UserRuntimeData: the held objects in the order of their first save. At most one per message
  // type, so a linear search is the cheapest lookup.
  std::vector<std::pair<std::string, std::shared_ptr<IUserArchiveData>>> held;
  // UserDatas.
  StoredEntries stored;
  bool archiveRead = false;
  std::optional<PendingKeep> pendingKeep;
};

ArchiveState& State() {
  static ArchiveState state;
  return state;
}

// The comma expression exists to run the registration during static initialization. The hook drops
// the store as well, so an archive must be installed and read again after a reset.
[[maybe_unused]] const bool kResetRegistered = (eng::RegisterResetHook([] { State() = ArchiveState{}; }), true);

void LogLoadError(std::string_view text) { eng::Log::ErrorF("加载存档数据错误！！！{0}", text); }

// The key is the message type's full name, so two objects of one type share one entry.
const std::string& KeyOf(IUserArchiveData& data) { return data.Message().GetDescriptor()->full_name(); }

// Replaces in place, so a type keeps its position from its first save.
void Hold(const std::string& key, std::shared_ptr<IUserArchiveData> data) {
  auto& held = State().held;
  for (auto& [heldKey, heldData] : held) {
    if (heldKey == key) {
      heldData = std::move(data);
      return;
    }
  }
  held.emplace_back(key, std::move(data));
}

bool RefuseEarlySave(std::string_view what) {
  const ArchiveState& state = State();
  if (!state.store) {
    eng::Log::ErrorF("Save of {} refused: no archive store is installed (LoadManager has not run)", what);
    return true;
  }
  if (!state.archiveRead) {
    eng::Log::ErrorF("Save of {} refused: the archive has not been read yet, and writing now would drop every stored entry",
                     what);
    return true;
  }
  return false;
}

// Encodes, builds the container, keeps the original if due, then writes. A failure at one step
// stops the later ones, but encodings already put into stored remain.
bool Rewrite() {
  ArchiveState& state = State();
  if (state.held.empty()) return true;
  for (auto& [key, data] : state.held) {
    std::string encoded;
    if (!data->Message().SerializeToString(&encoded)) {
      eng::Log::ErrorF("Save archive not written: {} cannot be encoded", key);
      return false;
    }
    state.stored.Set(key, std::move(encoded));
  }

  std::string container;
  try {
    container = WriteArchiveContainer(state.stored.Entries());
  } catch (const std::length_error& error) {
    eng::Log::ErrorF("Save archive not written: {}", error.what());
    return false;
  }

  // This must come before SaveData, which replaces the only copy. On failure pendingKeep stays set
  // and the next save tries again.
  if (state.pendingKeep) {
    const auto& bytesRead = state.pendingKeep->bytesRead;
    if (!state.store->KeepOriginal(bytesRead ? std::optional<std::string_view>(*bytesRead) : std::nullopt)) {
      eng::Log::Error("Save archive not written: the save data that could not be read must be kept first");
      return false;
    }
    // Once is enough: repeated on a later save, the nullopt form would make the file store rename
    // the new archive over the backup.
    state.pendingKeep.reset();
  }
  return state.store->SaveData(container, nullptr);
}

eng::Routine LoadManagerSteps() {
  auto store = std::make_shared<FileArchiveOperator>(eng::Files::PersistentDataPath() /
                                                     std::string(ArchiveManager::UserSave()));
  // Taken before the move below, which leaves store null.
  eng::RoutinePtr prepare = store->LoadProcess();
  ArchiveManager::InstallOperator(std::move(store));
  co_yield prepare;
}

}  // namespace

eng::RoutinePtr ArchiveManager::LoadManager() { return eng::MakeShared(LoadManagerSteps()); }

bool ArchiveManager::IsUserArchiveRead() { return State().archiveRead; }

void ArchiveManager::InstallOperator(std::shared_ptr<ArchiveOperator> store) {
  ArchiveState& state = State();
  state.store = std::move(store);
  state.archiveRead = false;
  state.pendingKeep.reset();
}

void ArchiveManager::LoadUserArchive() {
  ArchiveState& state = State();
  // Objects held from before the load would otherwise overwrite the entries just read at the next
  // rewrite.
  state.held.clear();
  if (!state.store) {
    LogLoadError("no archive store is installed (LoadManager has not run)");
    return;
  }

  std::optional<std::string> bytes;
  try {
    bytes = state.store->LoadData();
  } catch (const std::exception& error) {
    LogLoadError(error.what());
    // Saves are allowed from here on although nothing was read; the pending keep is what protects
    // the unreadable data.
    state.pendingKeep = PendingKeep{std::nullopt};
    state.archiveRead = true;
    return;
  }
  state.archiveRead = true;
  if (!bytes || bytes->empty()) return;

  ContainerReadResult read = ReadArchiveContainer(*bytes);
  // For a repeated key the last payload wins, in the place of the first. Only payloads are moved
  // out, so the emptiness test below still holds.
  for (ArchiveEntry& entry : read.entries) state.stored.Set(entry.key, std::move(entry.payload));
  if (read.error) LogLoadError(*read.error);
  // Anything the load did not take whole is kept aside before the first rewrite drops it.
  const bool readWhole = !read.error && !read.shortPayload && read.trailingBytes == 0 && !read.entries.empty();
  if (!readWhole) state.pendingKeep = PendingKeep{std::move(*bytes)};
}

bool ArchiveManager::LoadData(IUserArchiveData& data) {
  const std::string& key = KeyOf(data);
  // Looks at the stored bytes, not at held objects: changes made to a held object since the last
  // rewrite are not seen.
  if (const std::string* payload = State().stored.Find(key)) {
    if (!MergeWholeFieldsBeforeFault(data.Message(), *payload)) {
      eng::Log::ErrorF("Stored {} does not decode ({} bytes): kept the fields before the fault", key,
                       payload->size());
      return false;
    }
  }
  data.OnDeserialize();
  return true;
}

bool ArchiveManager::SaveData(std::shared_ptr<IUserArchiveData> data) {
  if (!data) throw std::invalid_argument("ArchiveManager::SaveData: null data");
  const std::string key = KeyOf(*data);
  if (RefuseEarlySave(key)) return false;
  // Both hooks run before Rewrite encodes the message, so what they change in it is saved. If this
  // one throws, the object held before stays.
  data->BeforeSerialize();
  Hold(key, data);
  data->OnSerialize();
  return Rewrite();
}

bool ArchiveManager::SaveUserArchive() {
  if (RefuseEarlySave("the archive")) return false;
  return Rewrite();
}

}  // namespace ArchiveNs
