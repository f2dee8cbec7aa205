#pragma once
// The start-up module that reads the config tables, once, before any other module loads.
#include "core/module/module.h"
#include "data/config/tables.h"

namespace GameLib {

class TablesModule : public Module<TablesModule> {
 public:
  // The loaded tables; null until the load routine has built them (and for good when building failed).
  static const cfg::Tables* Tables();

 protected:
  // First step: reads "GameDatas/uiconfigs" and "GameDatas/levelconfigs" into the tables, then yields once with
  // nothing; second step: ends. A cfg::TableError leaves the routine and Tables() stays as it was.
  eng::RoutinePtr Load() override;
};

}  // namespace GameLib
