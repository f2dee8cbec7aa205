// A binding source and its prompt template as scene data writes them: the registered names and fields load, the
// source registers on its own enable, and its bindings and prompts work from the file alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/method_registry.h"
#include "engine/core/transform.h"
#include "engine/input/keyboard.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_asset.h"
#include "input/input_action_tip.h"
#include "input/input_register_helper.h"
#include "input/input_routing_support.h"
#include "input/input_types.h"

namespace {

std::vector<std::string> jumps;

// Named apart from other tests' components: one test binary registers them all.
class DoorJumper : public eng::Behaviour {
 public:
  void Jump() { jumps.push_back(gameObject()->name()); }
  template <class V>
  void Visit(V&) {}
};

// The door's prompts go in a fixed parent; the template is an inactive child of the source, outside that parent.
constexpr const char* kDoor = R"({
  "objects": [
    {"id": 1, "name": "door", "components": [
      {"type": "DoorJumper"},
      {"type": "InputRegisterHelper", "acitveEnable": true, "isStack": false, "showInputTip": true,
       "tipParent": "#2", "tipPrefab": "#3:InputActionTip", "inputEventDescs": [
        {"ValueType": "Button", "Action": "Jump", "onButtonTriggered": [{"target": "#1:DoorJumper", "method": "Jump"}]}]}],
     "children": [
      {"id": 2, "name": "tips", "components": [{"type": "RectTransform"}]},
      {"id": 3, "name": "prompt", "active": false, "components": [
        {"type": "RectTransform"}, {"type": "CanvasGroup"},
        {"type": "InputActionTip", "targetDevice": "KeyboardMouse", "overrideDevice": "KeyboardMouse",
         "canvasGroup": "#3", "spriteRoot": "#4", "spriteImg": "#4", "stringRoot": "#5", "stringText": "#5",
         "extraStringText": "#6", "extraString": "open"}],
       "children": [
        {"id": 4, "name": "sprite", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"id": 5, "name": "string", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"id": 6, "name": "extra", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}
  ]
})";

class RegisterHelperScene : public inputroutingtest::RoutingTest {
 protected:
  void SetUp() override {
    RoutingTest::SetUp();
    jumps.clear();
    InputNs::RegisterInputTypes();
    eng::ComponentRegistry::Register<DoorJumper>("DoorJumper");
    eng::MethodRegistry::Register<DoorJumper>("Jump", &DoorJumper::Jump);
  }
};

TEST_F(RegisterHelperScene, FileSetSourceRegistersOnEnableAndShowsItsPrompt) {
  LoadManager();
  const std::unique_ptr<eng::PrefabAsset> prefab = eng::PrefabAsset::Parse(kDoor, "prefabs/door.json");
  eng::GameObject* door = eng::Instantiate(*prefab);
  RunFrames(1);

  const eng::Transform* tips = door->transform()->Find("tips");
  ASSERT_NE(tips, nullptr);
  ASSERT_EQ(tips->childCount(), 1);
  const auto* prompt = tips->GetChild(0)->gameObject()->GetComponent<InputNs::InputActionTip>();
  EXPECT_EQ(prompt->actionName, "Jump");
  EXPECT_EQ(prompt->stringText->text, "K");
  EXPECT_EQ(prompt->extraStringText->text, "open");

  eng::Keyboard::current().Press(eng::Key::K);
  RunFrames(1);
  eng::Keyboard::current().Release(eng::Key::K);
  door->GetComponent<InputNs::InputRegisterHelper>()->SetEnabled(false);
  EXPECT_FALSE(tips->gameObject()->activeSelf());
  RunFrames(1);
  eng::Keyboard::current().Press(eng::Key::K);
  RunFrames(1);
  EXPECT_EQ(jumps, std::vector<std::string>{"door"}) << "unregistered once disabled";
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
