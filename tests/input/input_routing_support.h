#pragma once
// Shared by the routing tests: a loaded routing module per test, a binding source component and bindings that
// write down what they receive.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "input/i_input_controller.h"
#include "input/input_event_desc.h"
#include "input/input_manager.h"
#include "support/headless_fixture.h"

namespace inputroutingtest {

// A binding source as scene data makes one.
class TestInputSource : public eng::Behaviour, public InputNs::IInputController {
 public:
  bool isStack = true;
  bool hasList = true;
  std::vector<InputNs::InputEventDesc> inputEventDescs;

  bool IsStack() const override { return isStack; }
  const std::vector<InputNs::InputEventDesc>* GetInputEvents() const override {
    return hasList ? &inputEventDescs : nullptr;
  }

  template <class V>
  void Visit(V& v) {
    v("isStack", isStack);
    v("inputEventDescs", inputEventDescs);
  }
};

// What every binding made by Heard() received, as "tag pressed", "tag released", "tag 0.30", "tag canceled 0.00",
// "tag (0.00, 1.00)", "tag canceled (0.00, 0.00)".
class Heard {
 public:
  InputNs::InputEventDesc Binding(const std::string& tag, InputNs::InputActionType action,
                                  InputNs::InputValueType type);
  std::vector<std::string> Take();
  bool empty() const { return log_.empty(); }

 private:
  std::vector<std::string> log_;
};

class RoutingTest : public testsupport::HeadlessTest {
 protected:
  // Runs the module's load to its end, as start-up does.
  InputNs::InputManager& LoadManager();
  InputNs::InputManager& manager() { return *InputNs::InputManager::Instance(); }

  TestInputSource& MakeSource(const std::string& name, bool stack, std::vector<InputNs::InputEventDesc> descs);
  // Registered with the manager, which applies it at its next tick.
  TestInputSource& AddSource(const std::string& name, bool stack, std::vector<InputNs::InputEventDesc> descs);

  Heard heard;
};

}  // namespace inputroutingtest
