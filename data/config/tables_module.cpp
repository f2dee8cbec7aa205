/*
 * Holds the one loaded set of tables, builds it in a start-up routine and drops it when the reset
 * hooks run.
 */
#include "data/config/tables_module.h"

#include <memory>

#include "data/config/table_json.h"
#include "engine/core/reset_hooks.h"

namespace GameLib {
namespace {

std::unique_ptr<cfg::Tables>& Loaded() {
  static std::unique_ptr<cfg::Tables> tables;
  return tables;
}

[[maybe_unused]] const bool kResetRegistered = (eng::RegisterResetHook([] { Loaded().reset(); }), true);

eng::Routine LoadTables() {
  // The new tables are complete before the assignment, so a throwing build leaves the old pointer
  // in place.
  Loaded() = std::make_unique<cfg::Tables>(&cfg::LoadTableJson);
  co_yield nullptr;
}

}  // namespace

const cfg::Tables* TablesModule::Tables() { return Loaded().get(); }

eng::RoutinePtr TablesModule::Load() { return eng::MakeShared(LoadTables()); }

}  // namespace GameLib
