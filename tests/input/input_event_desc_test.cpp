// Bindings as scene data: their lists load, belong to each copy of the object, and identify the binding.
#include "input/input_event_desc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/method_registry.h"
#include "engine/input/keyboard.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_asset.h"
#include "input/input_manager.h"
#include "input/input_types.h"
#include "input_routing_support.h"

namespace inputroutingtest {
namespace {

using InputNs::InputActionType;
using InputNs::InputEventDesc;
using InputNs::InputValueType;

// Loads a binding from prefab JSON and follows it to the method it names. The JSON binds Aimer's
// Aim to the vector lists, and Aim appends to this vector, which is therefore the visible end of
// the route from key press to scene object. The fixture registers the types, components and method
// before a prefab is parsed, because the JSON refers to them by name. One test looks at the loaded
// data and its copies, the other at the values delivered.
std::vector<std::string> aims;

class Aimer : public eng::Behaviour {
 public:
  template <class V>
  void Visit(V&) {}
  void Aim(eng::Vector2 direction) { aims.push_back(gameObject()->name() + " " + direction.ToString()); }
};

// Aim is bound to both the triggered and the canceled list, so one press and release must give two
// entries.
constexpr const char* kPlayer = R"({
  "id": 1, "name": "player",
  "components": [
    {"type": "Aimer"},
    {"type": "TestInputSource", "isStack": false, "inputEventDescs": [
      {"ValueType": "Vector2", "Action": "Move", "Order": 3, "IgnoreBlockCheck": true,
       "onVector2Triggered": [{"target": "#1:Aimer", "method": "Aim"}],
       "onVector2Canceled": [{"target": "#1:Aimer", "method": "Aim"}]}
    ]}
  ]
})";

class InputEventDescScene : public RoutingTest {
 protected:
  void SetUp() override {
    RoutingTest::SetUp();
    // The vector is global and outlives a test, so entries of an earlier one would otherwise show
    // up here.
    aims.clear();
    InputNs::RegisterInputTypes();
    eng::ComponentRegistry::Register<Aimer>("Aimer");
    eng::ComponentRegistry::Register<TestInputSource>("TestInputSource");
    eng::MethodRegistry::Register<Aimer>("Aim", &Aimer::Aim);
  }
};

TEST_F(InputEventDescScene, ListsLoadByNameAndEachCloneGetsItsOwn) {
  const std::unique_ptr<eng::PrefabAsset> prefab = eng::PrefabAsset::Parse(kPlayer, "prefabs/player.json");
  eng::GameObject* player = eng::Instantiate(*prefab);
  const auto* source = player->GetComponent<TestInputSource>();
  ASSERT_EQ(source->inputEventDescs.size(), 1u);
  const InputEventDesc& desc = source->inputEventDescs[0];
  EXPECT_EQ(desc.ValueType, InputValueType::Vector2);
  EXPECT_EQ(desc.Action, InputActionType::Move);
  EXPECT_EQ(desc.Order, 3);
  EXPECT_TRUE(desc.IgnoreBlockCheck);
  EXPECT_FALSE(desc.onButtonTriggered) << "a list the file leaves out is absent";
  ASSERT_TRUE(desc.onVector2Triggered);

  // A struct copy keeps pointing at the same lists, and that is what equality rests on: Order 9
  // against 3 changes neither the comparison nor the hash.
  InputEventDesc copy = desc;
  copy.Order = 9;
  copy.frameUpdate = true;
  EXPECT_EQ(copy, desc) << "copies share their lists; Order and the flags take no part";
  EXPECT_EQ(copy.GetHashCode(), desc.GetHashCode());

  // This clones the live object, not the prefab. The new binding compares unequal because its
  // lists are new objects, yet each still carries the persistent listener written in the JSON.
  eng::GameObject* clone = eng::Instantiate(player);
  const InputEventDesc& cloned = clone->GetComponent<TestInputSource>()->inputEventDescs[0];
  EXPECT_NE(cloned, desc) << "a clone's binding has lists of its own";
  EXPECT_EQ(cloned.onVector2Triggered->GetPersistentEventCount(), 1u);
}

TEST_F(InputEventDescScene, SceneSetListsReceiveTheRoutedValues) {
  LoadManager();
  const std::unique_ptr<eng::PrefabAsset> prefab = eng::PrefabAsset::Parse(kPlayer, "prefabs/player.json");
  eng::GameObject* player = eng::Instantiate(*prefab);
  manager().AddInputController(player->GetComponent<TestInputSource>());
  // The source becomes live in this frame's tick, so the key is pressed only in the next one.
  RunFrames(1);
  eng::Keyboard::current().Press(eng::Key::D);
  RunFrames(1);
  eng::Keyboard::current().Release(eng::Key::D);
  RunFrames(1);
  // D drives Move to (1, 0) through the triggered list, and its release sends the zero vector
  // through the canceled list.
  EXPECT_EQ(aims, (std::vector<std::string>{"player (1.00, 0.00)", "player (0.00, 0.00)"}));
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace inputroutingtest
