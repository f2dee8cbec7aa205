/*
 * Discards the bytes and reports completion before SaveData returns.
 */
#include "data/archive/empty_archive_operator.h"

namespace ArchiveNs {

bool EmptyArchiveOperator::SaveData(std::string_view, const std::function<void()>& onComplete) {
  if (onComplete) onComplete();
  return true;
}

}  // namespace ArchiveNs
