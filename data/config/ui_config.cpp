/*
 * Fills a screen row through its Visit list and prints its id by enum name.
 */
#include "data/config/ui_config.h"

#include "data/config/row_reader.h"
#include "engine/core/type_names.h"

namespace cfg {

UIConfig::UIConfig(const nlohmann::json& node) {
  RowReader reader(node);
  Visit(reader);
}

std::string UIConfig::ToString() const { return "{ id:" + eng::EnumName(Id) + ",path:" + Path + ",}"; }

}  // namespace cfg
