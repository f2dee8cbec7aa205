/*
 * Gives stores without preparation work a shared routine with an empty body.
 */
#include "data/archive/archive_operator.h"

namespace ArchiveNs {
namespace {

eng::Routine EndAtOnce() { co_return; }

}  // namespace

eng::RoutinePtr ArchiveOperator::NothingToPrepare() { return eng::MakeShared(EndAtOnce()); }

}  // namespace ArchiveNs
