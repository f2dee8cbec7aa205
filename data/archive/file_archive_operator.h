#pragma once
// The file store: the archive is the whole content of one file, replaced atomically at every save.
#include <filesystem>

#include "data/archive/archive_operator.h"

namespace ArchiveNs {

class FileArchiveOperator final : public ArchiveOperator {
 public:
  explicit FileArchiveOperator(std::filesystem::path path);

  const std::filesystem::path& Path() const { return path_; }
  // Where KeepOriginal puts the file it keeps: the same folder, the name with ".bak" added.
  std::filesystem::path BackupPath() const;

  eng::RoutinePtr LoadProcess() override { return NothingToPrepare(); }
  // nullopt when no file is there; throws std::runtime_error when it is there but cannot be read.
  std::optional<std::string> LoadData() override;
  bool SaveData(std::string_view datas, const std::function<void()>& onComplete) override;
  // With bytes, writes them to the backup (atomically, replacing an older backup). Without, the
  // file could not be read, so it is renamed to the backup instead of copied.
  bool KeepOriginal(std::optional<std::string_view> bytesRead) override;

 private:
  std::filesystem::path path_;
};

}  // namespace ArchiveNs
