/*
 * Keeps the archive in one file with a backup beside it. SaveData and KeepOriginal turn failures
 * into a log line and false, while LoadData lets exceptions reach its caller.
 */
#include "data/archive/file_archive_operator.h"

#include <exception>
#include <system_error>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace ArchiveNs {

FileArchiveOperator::FileArchiveOperator(std::filesystem::path path) : path_(std::move(path)) {}

std::filesystem::path FileArchiveOperator::BackupPath() const {
  std::filesystem::path backup = path_;
  // Appends to the name without a separator: "UserSave" becomes "UserSave.bak".
  backup += ".bak";
  return backup;
}

std::optional<std::string> FileArchiveOperator::LoadData() {
  // A game killed while saving left its unfinished replacement; the file itself is the last whole save.
  eng::Files::RemoveLeftoverTemporaries(path_);
  if (!eng::Files::Exists(path_)) return std::nullopt;
  return eng::Files::ReadAllBytes(path_);
}

bool FileArchiveOperator::SaveData(std::string_view datas, const std::function<void()>& onComplete) {
  try {
    eng::Files::ReplaceAllBytes(path_, datas);
  } catch (const std::exception& error) {
    eng::Log::ErrorF("Save archive not written: {}", error.what());
    return false;
  }
  // Outside the try, so an exception from the callback is not reported as a failed write.
  if (onComplete) onComplete();
  return true;
}

bool FileArchiveOperator::KeepOriginal(std::optional<std::string_view> bytesRead) {
  const std::filesystem::path backup = BackupPath();
  if (bytesRead) {
    try {
      eng::Files::ReplaceAllBytes(backup, *bytesRead);
    } catch (const std::exception& error) {
      eng::Log::ErrorF("Cannot keep the unread save data: {}", error.what());
      return false;
    }
    return true;
  }
  // symlink_status does not follow links, so a dangling link counts as present. Errors other than
  // a missing file fall through to the rename, which reports its own.
  std::error_code error;
  // A file that has gone since the load holds nothing left to lose.
  if (std::filesystem::symlink_status(path_, error).type() == std::filesystem::file_type::not_found) return true;
  // Needs no read of the content, and replaces an older backup file.
  std::filesystem::rename(path_, backup, error);
  if (error) {
    eng::Log::ErrorF("Cannot keep the unreadable save file '{}' as '{}': {}", path_.string(), backup.string(),
                     error.message());
    return false;
  }
  return true;
}

}  // namespace ArchiveNs
