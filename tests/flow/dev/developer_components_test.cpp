// The developer probe of test scenes: its event and velocity logs and the operations test buttons bind to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event/event_manager.h"
#include "engine/core/callback_list.h"
#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/persistent_call.h"
#include "engine/core/time.h"
#include "engine/physics/composite_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/tilemap.h"
#include "engine/physics/tilemap_collider2d.h"
#include "flow/dev/mobile_controller.h"
#include "flow/dev/player_move_test.h"
#include "player/contact_detecter_event.h"
#include "player/player_fsm_event.h"
#include "support/headless_fixture.h"

namespace {

using EventManageNs::EventManager;
using Strings = std::vector<std::string>;

// Supplies the probe with its body, a way to take its log lines in portions, and the events it
// listens to, so that each test compares just the lines its own step caused.
class PlayerMoveTestProbe : public testsupport::HeadlessTest {
 protected:
  // A probe watching a dynamic body that gravity does not pull.
  PlayerMoveTest* MakeProbe() {
    eng::GameObject* object = eng::GameObject::Create("probe");
    body = object->AddComponent<eng::Rigidbody2D>();
    // Gravity is off from the start, so the velocity changes only when a test changes it.
    body->SetGravityScale(0);
    auto* probe = object->AddComponent<PlayerMoveTest>();
    probe->RB = eng::Ref<eng::Rigidbody2D>(body);
    return probe;
  }
  // The information lines logged since the last call.
  Strings TakeInfo() {
    Strings lines;
    for (const eng::LogRecord& record : logs()) {
      if (record.level == eng::LogLevel::Info) lines.push_back(record.message);
    }
    // Clearing after reading is what limits each call to new lines; warnings and errors logged so
    // far go with them.
    ClearLogs();
    return lines;
  }
  // Raised as the player's sensor and controller raise them: any sender is heard.
  void RaiseAll(const eng::Object* sender) {
    EventManager::TriggerEvent(sender, ContactDetecterEvent::OnDetecterEnter, ContactDir::Down);
    EventManager::TriggerEvent(sender, ContactDetecterEvent::OnDetercerExit, ContactDir::Left);
    // The stay event has no line in the expected logs: five events are raised and four lines come
    // back.
    EventManager::TriggerEvent(sender, ContactDetecterEvent::OnDetercerStay, ContactDir::Down);
    EventManager::TriggerEvent(sender, PlayerFSMEvent::OnStateExit, PlayerStateEnum::Idle);
    EventManager::TriggerEvent(sender, PlayerFSMEvent::OnStateEnter, PlayerStateEnum::Jump);
  }

  eng::Rigidbody2D* body = nullptr;
};

TEST_F(PlayerMoveTestProbe, LogsTheFourEventsWithTheFrameNumberUntilDisabled) {
  PlayerMoveTest* probe = MakeProbe();
  RunFrames(3);
  // Drops whatever the first frames logged, so the comparison below starts from an empty log.
  TakeInfo();
  eng::GameObject* sender = eng::GameObject::Create("player");
  RaiseAll(sender);
  // Read after the events are raised; no frame runs in between, so this is the number the probe
  // appended to its lines.
  const std::string frame = std::to_string(eng::Time::frameCount());
  EXPECT_EQ(TakeInfo(), (Strings{"detcter enter:Down" + frame, "detcter exit:Left" + frame,
                                 "state exit: Idle" + frame, "state enter: Jump" + frame}));

  probe->SetEnabled(false);
  RaiseAll(sender);
  EXPECT_EQ(TakeInfo(), Strings{});
  probe->SetEnabled(true);
  // A null sender must be heard like a real one, so the probe may not use the sender without a
  // check.
  RaiseAll(nullptr);
  EXPECT_EQ(TakeInfo().size(), 4u);
}

TEST_F(PlayerMoveTestProbe, LogsTheVelocityOnlyWhileItChanges) {
  PlayerMoveTest* probe = MakeProbe();
  RunFrames(5);
  EXPECT_EQ(TakeInfo(), Strings{}) << "a body at rest";

  // Nothing slows the body down, so three frames must give one line: the step from rest to 1.5.
  probe->SetV({1.5f, 0});
  RunFrames(3);
  EXPECT_EQ(TakeInfo(), Strings{"v:(1.50, 0.00)"}) << "one change, then steady";

  // Falling: the velocity changes in every physics step, and each step logs it once.
  probe->AddGravity();
  EXPECT_EQ(body->gravityScale(), 1.0f);
  RunFrames(6);
  const Strings falling = TakeInfo();
  // The number of physics steps in six frames is not fixed here, so the test asks for a lower
  // bound only.
  EXPECT_GE(falling.size(), 4u);
  for (std::size_t i = 0; i < falling.size(); ++i) {
    // With position 0, rfind() can match only at the start, which makes this a prefix test: x
    // still reads 1.50 and y is negative.
    EXPECT_EQ(falling[i].rfind("v:(1.50, -", 0), 0u) << falling[i];
    if (i > 0) {
      EXPECT_NE(falling[i], falling[i - 1]);
    }
  }
  probe->RemoveGravity();
  EXPECT_EQ(body->gravityScale(), 0.0f);
  // The last change from falling may still be logged in this frame and is thrown away. After it
  // the body falls at a steady speed, and a steady speed must log nothing even though it is not
  // zero.
  RunFrames(1);
  TakeInfo();
  RunFrames(3);
  EXPECT_EQ(TakeInfo(), Strings{});
}

TEST_F(PlayerMoveTestProbe, RotateToDirUsesTheEnginesEulerRotation) {
  PlayerMoveTest* probe = MakeProbe();
  probe->StartVector = eng::Vector3(1, 0, 0);
  probe->EulerAngle = eng::Vector3(0, 0, 90);
  // A turn of 90 degrees about z takes (1, 0, 0) to (0, 1, 0), give or take float rounding, hence
  // the tolerance.
  probe->RotateToDir();
  EXPECT_NEAR(probe->EndVector.x, 0, 1e-6f);
  EXPECT_NEAR(probe->EndVector.y, 1, 1e-6f);
  probe->EulerAngle = eng::Vector3(30, 45, 60);
  probe->RotateToDir();
  // With three non-zero angles the order of the turns matters, so a probe that applied them in
  // another order would pass the 90 degree case and fail here.
  const eng::Vector3 expected = eng::Quaternion::Euler(30, 45, 60) * eng::Vector3(1, 0, 0);
  EXPECT_TRUE(probe->EndVector.ExactlyEquals(expected));
}

// Bound through a button's persistent call, as a test scene binds it: a tilemap collider destroyed since is logged
// and nothing else happens; a live one asks its composite to rebuild.
TEST_F(PlayerMoveTestProbe, ReCalColliderWithADestroyedTilemapLogsAndDoesNothing) {
  PlayerMoveTest* probe = MakeProbe();
  eng::GameObject* ground = eng::GameObject::Create("ground");
  ground->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Static);
  auto* map = ground->AddComponent<eng::Tilemap>();
  map->SetTile({0, 0}, true);
  auto* tiles = ground->AddComponent<eng::TilemapCollider2D>();
  // The tilemap collider hands its shape to the composite, so the single tile shows up as one path
  // there once a frame has run.
  tiles->SetUsedByComposite(true);
  auto* composite = ground->AddComponent<eng::CompositeCollider2D>();
  RunFrames(1);
  ASSERT_EQ(composite->pathCount(), 1);

  eng::CallbackList<> button;
  eng::FixedArgument argument;
  argument.kind = eng::FixedArgument::Kind::Object;
  argument.objectValue = eng::Ref<eng::Object>(tiles);
  // The method is bound by its name as text, so renaming it breaks the binding without a compile
  // error.
  button.AddPersistentCall(eng::PersistentCall{eng::Ref<eng::Object>(probe), "ReCalCollider", argument});
  button.Invoke();
  RunFrames(1);
  EXPECT_EQ(composite->pathCount(), 1);
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());

  // The button keeps its reference to the destroyed collider. Invoking it and passing null
  // directly must take the same way out, so the same message is expected twice.
  eng::DestroyImmediate(tiles);
  button.Invoke();
  probe->ReCalCollider(nullptr);
  EXPECT_EQ(Errors(), (Strings{"ReCalCollider: the tilemap collider is missing or destroyed",
                               "ReCalCollider: the tilemap collider is missing or destroyed"}));
}

TEST_F(PlayerMoveTestProbe, MobileControllerIsAnInertPlaceholder) {
  eng::GameObject* object = eng::GameObject::Create("pad");
  object->AddComponent<MobileController>();
  RunFrames(2);
  object->SetActive(false);
  object->SetActive(true);
  // Checks records of every level: frames, switching off and switching on must all pass without a
  // word.
  EXPECT_TRUE(logs().empty());
}

}  // namespace
