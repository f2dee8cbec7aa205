#pragma once
// A configuration asset naming an action asset. It has no behaviour and nothing in the game reads it.
#include <string>

#include "engine/scene/config_object.h"

namespace InputNs {

class InputActionCreater : public eng::ConfigObject {
 public:
  // The action asset's address; assets are referenced by address like every other asset.
  std::string inputAsset;

  template <class V>
  void Visit(V& v) {
    v("inputAsset", inputAsset);
  }
};

}  // namespace InputNs
