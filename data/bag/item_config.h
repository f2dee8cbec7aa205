#pragma once
// An item as edited in the editor (a configuration resource).
#include <string>

#include "engine/scene/config_object.h"

namespace BagNs {

class ItemConfig : public eng::ConfigObject {
 public:
  std::string itemId;
  std::string itemName;
  // Address of the item's sprite; sprites are referenced by address like every other asset.
  std::string icon;

  template <class V>
  void Visit(V& v) {
    v("itemId", itemId);
    v("itemName", itemName);
    v("icon", icon);
  }
};

}  // namespace BagNs
