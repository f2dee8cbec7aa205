// The game's interactable: its registration component's bindings are live exactly while the actor is inside.
#include "input/interact_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/keyboard.h"
#include "input/actor_interact_manager.h"
#include "input/input_register_helper.h"
#include "input/input_routing_support.h"
#include "input/interact_test_support.h"
#include "input/prompt_test_support.h"

namespace prompttest {
namespace {

using InputNs::ActorInteractManager;
using InputNs::InputActionType;
using InputNs::InputRegisterHelper;
using InputNs::InputValueType;
using InputNs::InteractItem;
using Strings = std::vector<std::string>;

class InteractItemTest : public PromptTest {
 protected:
  // A door at the origin whose box reaches one unit each way, with a "use" binding on K.
  InteractItem* MakeDoor() {
    eng::GameObject* object = eng::GameObject::Create("door");
    // Inactive until the range and the helper reference are set, so the item does not start work
    // with half its fields.
    object->SetActive(false);
    auto* helper = object->AddComponent<InputRegisterHelper>();
    helper->inputEventDescs = {heard.Binding("use", InputActionType::Jump, InputValueType::Button)};
    auto* item = object->AddComponent<InteractItem>();
    item->interactRange = {1, 1};
    item->inputRegisterHelper = eng::Ref<InputRegisterHelper>(helper);
    object->SetActive(true);
    return item;
  }
  interacttest::TestActor* MakeActor(eng::Vector3 position) {
    eng::GameObject* object = eng::GameObject::Create("actor");
    // Placed before the manager hears of the actor; otherwise it would first stand at the origin,
    // inside the door's box.
    object->transform()->SetPosition(position);
    auto* actor = object->AddComponent<interacttest::TestActor>();
    ActorInteractManager::Instance()->SetActor(actor);
    return actor;
  }
  // Press and release get a frame each, so both are processed before the log is taken. The result
  // also holds anything logged since the previous Take().
  Strings TapUse() {
    eng::Keyboard::current().Press(eng::Key::K);
    RunFrames(1);
    eng::Keyboard::current().Release(eng::Key::K);
    RunFrames(1);
    return heard.Take();
  }

  inputroutingtest::Heard heard;
};

// The actor goes from outside (x = 4) to the corner (1, -1), which counts as inside because the
// box includes its edges, and then to x = 1.01, just past the edge. Two frames follow each move
// because the manager has to notice the actor and the routing module applies registrations only at
// its next tick.
TEST_F(InteractItemTest, BindingsAreLiveWhileTheActorIsInside) {
  LoadInput();
  MakeDoor();
  interacttest::TestActor* actor = MakeActor({4, 0, 0});
  RunFrames(2);
  EXPECT_EQ(TapUse(), Strings{});
  actor->transform()->SetPosition({1, -1, 0});  // on the corner of the box
  RunFrames(2);
  EXPECT_EQ(TapUse(), (Strings{"use pressed", "use released"}));
  actor->transform()->SetPosition({1.01f, 0, 0});
  RunFrames(2);
  EXPECT_EQ(TapUse(), Strings{});
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(InteractItemTest, DisablingWhileInsideUnregistersTheBindings) {
  LoadInput();
  InteractItem* door = MakeDoor();
  MakeActor({0, 0, 0});
  RunFrames(2);
  ASSERT_EQ(TapUse(), (Strings{"use pressed", "use released"}));
  door->SetEnabled(false);
  // No frame has run since the door was disabled, so both lists must be emptied within the
  // SetEnabled call itself. The bindings are checked only after frames have passed.
  EXPECT_TRUE(ActorInteractManager::Instance()->targets().empty());
  EXPECT_TRUE(ActorInteractManager::Instance()->insideTargets().empty());
  RunFrames(2);
  EXPECT_EQ(TapUse(), Strings{});
  // The actor has not moved, so enabling the door again must count it as newly inside without it
  // having to leave and come back.
  door->SetEnabled(true);
  RunFrames(2);
  EXPECT_EQ(TapUse(), (Strings{"use pressed", "use released"}));
}

// Disabling after the manager is gone (as when the world is torn down) makes no new manager.
TEST_F(InteractItemTest, DisablingNeverCreatesTheManager) {
  LoadInput();
  InteractItem* door = MakeDoor();
  ASSERT_TRUE(ActorInteractManager::Existing() != nullptr);
  // Destroyed at once rather than at the end of a frame, so the next check already sees it gone.
  // From here on the test asks Existing(), since Instance() could make the very manager whose
  // absence is being checked.
  eng::DestroyImmediate(ActorInteractManager::Instance()->gameObject());
  ASSERT_FALSE(ActorInteractManager::Existing() != nullptr);
  door->SetEnabled(false);
  EXPECT_FALSE(ActorInteractManager::Existing() != nullptr);
  eng::DestroyImmediate(door->gameObject());
  EXPECT_FALSE(ActorInteractManager::Existing() != nullptr);
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
}  // namespace prompttest
