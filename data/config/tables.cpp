/*
 * Loads both tables in member order, then lets their rows resolve references against the finished
 * set.
 */
#include "data/config/tables.h"

namespace cfg {

Tables::Tables(const Loader& loader)
    : uiConfigs_(loader(std::string(cfg::UIConfigs::kFileName))),
      levelConfigs_(loader(std::string(cfg::LevelConfigs::kFileName))) {
  uiConfigs_.ResolveRef(*this);
  levelConfigs_.ResolveRef(*this);
}

}  // namespace cfg
