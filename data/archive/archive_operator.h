#pragma once
// ArchiveOperator: the storage back end of the archive. It moves whole archives as bytes and
// knows nothing of their form.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/routine.h"

namespace ArchiveNs {

class ArchiveOperator {
 public:
  virtual ~ArchiveOperator() = default;

  // Prepares the store before the first read; the caller runs it to its end.
  virtual eng::RoutinePtr LoadProcess() = 0;
  // The whole stored archive, or nullopt when there is none. Throws when there is one that cannot be read.
  virtual std::optional<std::string> LoadData() = 0;
  // Stores `datas` as the whole archive, then calls `onComplete` when given. A failure is logged
  // and returns false, without calling `onComplete`; what was stored before stays whole.
  virtual bool SaveData(std::string_view datas, const std::function<void()>& onComplete) = 0;
  // Keeps the stored archive aside before it is first replaced, because the load could not use
  // all of it: `bytesRead` when the load got them, or the stored data itself when it could not be
  // read. A failure is logged and returns false.
  virtual bool KeepOriginal(std::optional<std::string_view> bytesRead) = 0;

 protected:
  // A routine that ends at its first advance, yielding nothing.
  static eng::RoutinePtr NothingToPrepare();
};

}  // namespace ArchiveNs
