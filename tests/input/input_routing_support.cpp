/*
 * Builds input bindings whose callbacks write tagged lines into one log, and registers the sources
 * that hold them with the routing module. A test loads the module first, adds its sources, runs
 * frames and then takes the log, which empties it for the next comparison. The callbacks keep a
 * pointer to the Heard that made them, so that object must stay in place and outlive any input
 * that can still reach them.
 */
#include "input_routing_support.h"

#include <utility>

#include <fmt/format.h>

#include "core/module/i_module.h"
#include "core/singleton/singleton_mono.h"

namespace inputroutingtest {

using InputNs::InputEventDesc;

// Fills the button, one-axis and two-axis lists whatever the type asked for, so a value routed to
// the wrong kind of callback shows up as an unexpected log line.
InputEventDesc Heard::Binding(const std::string& tag, InputNs::InputActionType action, InputNs::InputValueType type) {
  InputEventDesc desc;
  desc.Action = action;
  desc.ValueType = type;
  desc.onButtonTriggered = std::make_shared<eng::CallbackList<>>();
  desc.onButtonTriggered->AddListener([this, tag] { log_.push_back(tag + " pressed"); });
  desc.onButtonCanceled = std::make_shared<eng::CallbackList<>>();
  desc.onButtonCanceled->AddListener([this, tag] { log_.push_back(tag + " released"); });
  desc.onVector1Triggered = std::make_shared<eng::CallbackList<float>>();
  desc.onVector1Triggered->AddListener([this, tag](float v) { log_.push_back(fmt::format("{} {:.2f}", tag, v)); });
  desc.onVector1Canceled = std::make_shared<eng::CallbackList<float>>();
  desc.onVector1Canceled->AddListener(
      [this, tag](float v) { log_.push_back(fmt::format("{} canceled {:.2f}", tag, v)); });
  desc.onVector2Triggered = std::make_shared<eng::CallbackList<eng::Vector2>>();
  desc.onVector2Triggered->AddListener([this, tag](eng::Vector2 v) { log_.push_back(tag + " " + v.ToString()); });
  desc.onVector2Canceled = std::make_shared<eng::CallbackList<eng::Vector2>>();
  desc.onVector2Canceled->AddListener(
      [this, tag](eng::Vector2 v) { log_.push_back(tag + " canceled " + v.ToString()); });
  return desc;
}

std::vector<std::string> Heard::Take() { return std::exchange(log_, {}); }

// A load that does not finish is recorded as a failure without ending the test, and the module is
// returned all the same.
InputNs::InputManager& RoutingTest::LoadManager() {
  InputNs::InputManager* module = InputNs::InputManager::Instance();
  GameToolManager::Instance()->StartRoutine(static_cast<GameLib::IModule&>(*module).Load());
  EXPECT_TRUE(RunUntil([module] { return module->IsReady(); }, 10));
  return *module;
}

TestInputSource& RoutingTest::MakeSource(const std::string& name, bool stack, std::vector<InputEventDesc> descs) {
  auto* source = eng::GameObject::Create(name)->AddComponent<TestInputSource>();
  source->isStack = stack;
  source->inputEventDescs = std::move(descs);
  return *source;
}

TestInputSource& RoutingTest::AddSource(const std::string& name, bool stack, std::vector<InputEventDesc> descs) {
  TestInputSource& source = MakeSource(name, stack, std::move(descs));
  manager().AddInputController(&source);
  return source;
}

}  // namespace inputroutingtest
