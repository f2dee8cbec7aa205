#pragma once
// The configuration object "BlackBoardGlobalVariables": the initial values of the process-wide blackboard.
#include <vector>

#include "bt/blackboard/custom_value.h"
#include "engine/scene/config_object.h"

namespace Quorven::BT::Blackboard {

class BlackBoardGlobalVariables : public eng::ConfigObject {
 public:
  std::vector<CustomValueGraphInfo> variables;

  template <class V>
  void Visit(V& v) {
    v("variables", variables);
  }
};

}  // namespace Quorven::BT::Blackboard
