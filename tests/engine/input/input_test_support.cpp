/*
 * Builds the game's asset from its embedded text and turns action notifications into short strings
 * a test can compare as a list. Watch subscribes one callback to all three phases, Describe words
 * each call, and Take hands over the log and leaves it empty.
 */
#include "input_test_support.h"

#include <utility>

#include "engine/input/embedded_input_actions.h"

namespace inputtest {

std::unique_ptr<eng::InputActionAsset> GameAsset() {
  return eng::InputActionAsset::FromJson(eng::EmbeddedInputActionsJson());
}

std::string Describe(const eng::InputAction::CallbackContext& context) {
  const char* phase = context.started() ? "started" : context.performed() ? "performed" : "canceled";
  return std::string(phase) + " " + context.value.ToString();
}

void Recorder::Watch(eng::InputAction& action, bool withName) {
  const std::string prefix = withName ? action.name() + " " : "";
  // Captures this, so the Recorder must stay in place while a watched action can still notify.
  auto note = [this, prefix](const eng::InputAction::CallbackContext& c) { log_.push_back(prefix + Describe(c)); };
  using Handler = eng::Delegate<const eng::InputAction::CallbackContext&>;
  action.started += Handler(this, note);
  action.performed += Handler(this, note);
  action.canceled += Handler(this, note);
}

std::vector<std::string> Recorder::Take() { return std::exchange(log_, {}); }

}  // namespace inputtest
