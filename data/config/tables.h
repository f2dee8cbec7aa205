#pragma once
// The root of the config tables, read-only once built.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/config/level_configs.h"
#include "data/config/ui_configs.h"

namespace cfg {

class Tables {
 public:
  // Maps a table's file name ("uiconfigs", "levelconfigs") to the parsed JSON root of that file.
  using Loader = std::function<nlohmann::json(const std::string& fileName)>;

  // Builds the screen table, then the level table, then resolves references. Whatever the loader or a table
  // throws passes through.
  explicit Tables(const Loader& loader);

  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;

  const cfg::UIConfigs& UIConfigs() const { return uiConfigs_; }
  const cfg::LevelConfigs& LevelConfigs() const { return levelConfigs_; }

 private:
  cfg::UIConfigs uiConfigs_;
  cfg::LevelConfigs levelConfigs_;
};

}  // namespace cfg
