#pragma once
// A store that keeps nothing: every load finds no archive and every save succeeds.
#include "data/archive/archive_operator.h"

namespace ArchiveNs {

class EmptyArchiveOperator final : public ArchiveOperator {
 public:
  eng::RoutinePtr LoadProcess() override { return NothingToPrepare(); }
  std::optional<std::string> LoadData() override { return std::nullopt; }
  bool SaveData(std::string_view datas, const std::function<void()>& onComplete) override;
  bool KeepOriginal(std::optional<std::string_view>) override { return true; }
};

}  // namespace ArchiveNs
