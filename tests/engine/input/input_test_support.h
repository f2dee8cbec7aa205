#pragma once
// Shared by the input tests: the game's asset and a recorder of action notifications.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_action.h"
#include "engine/input/input_action_asset.h"

namespace inputtest {

std::unique_ptr<eng::InputActionAsset> GameAsset();

// "performed (0.71, 0.71)", "canceled 0.00": the phase and the value the context reads.
std::string Describe(const eng::InputAction::CallbackContext& context);

// Writes down every notification of the actions it watches, prefixed with the action name when asked to.
class Recorder {
 public:
  void Watch(eng::InputAction& action, bool withName = false);
  // Returns what was recorded since the last call.
  std::vector<std::string> Take();

 private:
  std::vector<std::string> log_;
};

}  // namespace inputtest
