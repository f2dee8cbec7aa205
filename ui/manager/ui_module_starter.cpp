#include "ui/manager/ui_module_starter.h"

#include "core/module/i_module.h"
#include "data/config/tables_module.h"
#include "ui/manager/ui_manager.h"

namespace GameLib::UI {

void UIModuleStarter::Start() { StartRoutine(LoadModules()); }

eng::Routine UIModuleStarter::LoadModules() {
  // A second starter (the scene loaded again) finds the modules up and loads nothing twice.
  if (!TablesModule::Instance()->IsReady()) co_yield static_cast<IModule&>(*TablesModule::Instance()).Load();
  if (!UIManager::Instance()->IsReady()) co_yield static_cast<IModule&>(*UIManager::Instance()).Load();
}

}  // namespace GameLib::UI
