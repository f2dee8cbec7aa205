#include "ui/widget/serialized_data.h"

namespace GameLib::UI {

const std::string& SerializedData::NameAt(std::size_t index) const {
  std::string& cached = (*names)[index];
  if (cached.empty()) cached = objects[index]->name();
  return cached;
}

}  // namespace GameLib::UI
