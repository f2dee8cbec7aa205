/*
 * Exercises Rigidbody2D from outside on a live headless scene: a test builds boxes, calls setters,
 * advances the world with RunFrames and reads back the body, its transform, its contacts or a ray.
 * Fifty frames make one simulated second, so the expected distances follow from speeds and frame
 * counts. A transform moved from code reaches the body only when a frame runs, and the body's own
 * movement is written back to the transform, so the order of set, run and read matters. Contact
 * events are checked through recorders placed on the objects before the first frame.
 */
#include "engine/physics/rigidbody2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/physics/physics2d.h"
#include "engine/physics/physics_scene.h"
#include "support/headless_fixture.h"

namespace {

using eng::Vector2;
using eng::Vector3;
using physics_test::ContactRecorder;
using physics_test::MakeDynamicBox;
using physics_test::MakeStaticBox;

// As a namespace-scope constant it can be used in the rejection table's lambdas without a capture,
// which lets them convert to plain function pointers.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class Rigidbody2DTest : public testsupport::HeadlessTest {};

TEST_F(Rigidbody2DTest, BoxFallsOntoGroundAndRests) {
  auto* ground = MakeStaticBox("ground", {0, 0}, {10, 1});  // top at y = 0.5
  auto* groundLog = ground->gameObject()->AddComponent<ContactRecorder>();
  auto* box = MakeDynamicBox("box", {0, 3}, {1, 1});
  auto* boxLog = box->gameObject()->AddComponent<ContactRecorder>();

  // The box's underside starts at 2.5 and the ground's top is at 0.5, so it falls 2 units in about
  // 0.64 s, or 32 frames. The rest of the 3 seconds lets it settle with its centre at 0.5 + 0.5 =
  // 1.
  RunFrames(150);

  EXPECT_NEAR(box->position().y, 1.0f, 0.02f);
  EXPECT_NEAR(box->transform()->position().y, box->position().y, 1e-5f) << "the transform follows the body";
  EXPECT_NEAR(box->velocity().magnitude(), 0.0f, 0.01f);
  // Exactly one entry: a resting contact that flickered would add exits and further enters here.
  EXPECT_EQ(boxLog->events, (std::vector<std::string>{"CollisionEnter:ground"}));
  EXPECT_EQ(groundLog->events, (std::vector<std::string>{"CollisionEnter:box"}));

  eng::ContactPoint2D contacts[8];
  const int count = box->GetContacts(contacts, 8);
  ASSERT_EQ(count, 2) << "a box flat on the ground touches at two manifold points";
  for (int i = 0; i < count; ++i) {
    EXPECT_NEAR(contacts[i].normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(contacts[i].normal.y, 1.0f, 1e-4f);
    EXPECT_EQ(contacts[i].collider, ground);
    EXPECT_EQ(contacts[i].otherCollider, box->GetComponent<eng::BoxCollider2D>());
    EXPECT_EQ(contacts[i].rigidbody, nullptr) << "the ground has no body";
    EXPECT_EQ(contacts[i].otherRigidbody, box);
    EXPECT_NEAR(contacts[i].point.y, 0.5f, 0.02f);
    EXPECT_LE(contacts[i].separation, 0.01f);
  }
  EXPECT_EQ(box->GetContacts(contacts, 1), 1) << "capacity bounds the copy";

  // The collision each side received: normals toward the receiver, velocity of the other relative to it.
  ASSERT_EQ(boxLog->collisions.size(), 1u);
  const eng::Collision2D& hit = boxLog->collisions[0];
  EXPECT_EQ(hit.collider, ground);
  EXPECT_EQ(hit.otherRigidbody, box);
  EXPECT_GE(hit.contactCount(), 1);
  EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-4f);
  // The box lands at about 6 units per second while the ground stands still, so the box's side
  // sees roughly +6 and the ground's side -6. The bound of 1 fixes the sign and rules out a
  // velocity read after the impact.
  EXPECT_GT(hit.relativeVelocity.y, 1.0f) << "the ground comes up at the falling box";
  EXPECT_EQ(hit.gameObject(), ground->gameObject());
  ASSERT_EQ(groundLog->collisions.size(), 1u);
  EXPECT_NEAR(groundLog->collisions[0].GetContact(0).normal.y, -1.0f, 1e-4f);
  EXPECT_LT(groundLog->collisions[0].relativeVelocity.y, -1.0f);
  // Valid indices end at contactCount() - 1, so the count itself is the first one refused.
  EXPECT_THROW(hit.GetContact(hit.contactCount()), std::out_of_range);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(Rigidbody2DTest, RestingBodyNeverSleeps) {
  MakeStaticBox("ground", {0, 0}, {10, 1});
  auto* box = MakeDynamicBox("box", {0, 1.2f}, {1, 1});
  RunFrames(200);  // far past Box2D's time to sleep
  const float rested = box->position().y;
  // Changing gravity does not wake a sleeping Box2D body, so one that had dozed off would stay
  // put. An awake one rises about 0.5 * 9.81 * 0.2 * 0.2 = 0.2 in the next 10 frames, well over
  // the 0.05 asked for.
  eng::Physics2D::SetGravity({0, 9.81f});
  RunFrames(10);
  EXPECT_GT(box->position().y, rested + 0.05f);
}

// Impulse J changes the velocity by J / mass, whatever shape and type history the body had.
TEST_F(Rigidbody2DTest, MassStaysAsSetThroughTypeAndFixtureChanges) {
  auto* rb = MakeDynamicBox("box", {0, 0}, {2, 2});  // area 4: Box2D alone would say mass 4
  rb->SetGravityScale(0);
  RunFrames(1);
  // Zeroing the velocity first makes the result depend on this one impulse: mass 1 gives 3 / 1 =
  // 3, while a mass of 4 taken from the area would give 0.75.
  auto impulseGives = [&] {
    rb->SetVelocity({0, 0});
    rb->AddForce({3, 0}, eng::ForceMode2D::Impulse);
    return rb->velocity().x;
  };
  EXPECT_FLOAT_EQ(impulseGives(), 3.0f);

  rb->SetBodyType(eng::RigidbodyType2D::Kinematic);
  EXPECT_EQ(rb->bodyType(), eng::RigidbodyType2D::Kinematic);
  rb->SetBodyType(eng::RigidbodyType2D::Dynamic);
  EXPECT_FLOAT_EQ(impulseGives(), 3.0f) << "after kinematic and back";

  rb->SetBodyType(eng::RigidbodyType2D::Static);
  EXPECT_FLOAT_EQ(impulseGives(), 0.0f) << "a static body does not move";
  rb->SetBodyType(eng::RigidbodyType2D::Dynamic);
  EXPECT_FLOAT_EQ(impulseGives(), 3.0f) << "after static and back";

  rb->GetComponent<eng::BoxCollider2D>()->SetSize({5, 5});
  // The area is now 25, so a mass taken from the new shape would give 3 / 25 = 0.12. The frame
  // lets the resize reach the fixtures before the impulse is measured.
  RunFrames(1);
  EXPECT_FLOAT_EQ(impulseGives(), 3.0f) << "after the fixtures were rebuilt";

  // Box2D recomputes a body's mass from its fixtures when fixed rotation is switched, so the mass
  // that was set must survive this as well.
  rb->SetFreezeRotation(true);
  EXPECT_FLOAT_EQ(impulseGives(), 3.0f) << "after freezing the rotation";

  rb->SetMass(2);
  EXPECT_FLOAT_EQ(impulseGives(), 1.5f);
  EXPECT_FLOAT_EQ(rb->mass(), 2.0f);
}

// Box2D drops a body's contacts when its type changes; the pair that goes on touching must not exit and enter.
TEST_F(Rigidbody2DTest, TypeSwitchKeepsContactsThatStillTouch) {
  MakeStaticBox("ground", {0, 0}, {10, 1});
  auto* bottom = MakeDynamicBox("bottom", {0, 1}, {1, 1});
  // The three start exactly touching: ground up to 0.5, bottom from 0.5 to 1.5, top from 1.5 to
  // 2.5. The top box stays dynamic throughout, so its contact with the bottom one remains possible
  // under each type the loop sets.
  auto* top = MakeDynamicBox("top", {0, 2}, {1, 1});
  auto* topLog = top->gameObject()->AddComponent<ContactRecorder>();
  auto* bottomLog = bottom->gameObject()->AddComponent<ContactRecorder>();
  RunFrames(50);
  ASSERT_EQ(topLog->events, (std::vector<std::string>{"CollisionEnter:bottom"}));
  for (auto type : {eng::RigidbodyType2D::Kinematic, eng::RigidbodyType2D::Dynamic, eng::RigidbodyType2D::Static,
                    eng::RigidbodyType2D::Dynamic}) {
    bottom->SetBodyType(type);
    // Each type gets frames of its own so that its events are recorded before the next switch.
    // Kinematic and static each end the ground contact and each return to dynamic starts it again,
    // which gives the four entries after the first two.
    RunFrames(3);
  }
  EXPECT_EQ(topLog->events, (std::vector<std::string>{"CollisionEnter:bottom"}));
  // Kinematic and static bodies do not touch static colliders: those exits are real.
  EXPECT_EQ(bottomLog->events,
            (std::vector<std::string>{"CollisionEnter:ground", "CollisionEnter:top", "CollisionExit:ground",
                                      "CollisionEnter:ground", "CollisionExit:ground", "CollisionEnter:ground"}));
}

TEST_F(Rigidbody2DTest, KinematicBodyMovesByVelocityAndIgnoresGravity) {
  auto* rb = MakeDynamicBox("platform", {0, 0}, {2, 0.5f});
  rb->SetBodyType(eng::RigidbodyType2D::Kinematic);
  rb->SetVelocity({1, 0});
  // One second at 1 unit per second gives x = 1. The gravity scale is left as created, so a
  // dynamic body would have dropped about 4.9 units by now.
  RunFrames(50);
  EXPECT_NEAR(rb->transform()->position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(rb->transform()->position().y, 0.0f, 1e-6f);
}

TEST_F(Rigidbody2DTest, TransformMovedFromCodeTeleportsTheBody) {
  auto* rb = MakeDynamicBox("box", {0, 0}, {1, 1});
  rb->SetGravityScale(0);
  // A 2D body has no z, so a value other than 0 shows whether writing the body's position back
  // overwrites it.
  rb->transform()->SetPosition(Vector3(0, 0, 7));
  RunFrames(2);
  rb->transform()->SetPosition(Vector3(5, 3, 7));
  EXPECT_EQ(rb->position(), Vector2(0, 0)) << "the body follows at the next step";
  RunFrames(1);
  EXPECT_EQ(rb->position(), Vector2(5, 3));
  EXPECT_FLOAT_EQ(rb->transform()->position().z, 7.0f) << "write-back keeps z";

  // Through a parent: moving the parent moves the body's transform from code too.
  eng::GameObject* parent = eng::GameObject::Create("parent");
  rb->transform()->SetParent(parent->transform());
  RunFrames(1);
  // The child stood at (5, 3) under a parent at the origin, so this shift puts it at (3, 3)
  // without a call on the child's own transform.
  parent->transform()->SetPosition(Vector3(-2, 0, 0));
  RunFrames(1);
  EXPECT_EQ(rb->position(), Vector2(3, 3));

  // The collider came along: a ray finds it at the new place.
  eng::RaycastHit2D hit = eng::Physics2D::Raycast({-10, 3}, {1, 0});
  ASSERT_TRUE(hit);
  // The box is centred at x = 3 with half width 0.5, so the ray from the left meets its face at
  // 2.5.
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
  EXPECT_EQ(hit.rigidbody, rb);
  EXPECT_EQ(hit.transform, rb->transform());
}

TEST_F(Rigidbody2DTest, RotationIsWrittenBackUnlessFrozen) {
  for (bool frozen : {false, true}) {
    SCOPED_TRACE(frozen ? "frozen" : "free");
    // Both bodies share one world, so they stand 10 units apart to keep from touching. The names
    // let them be found again after the loop, where this pointer is out of scope.
    auto* rb = MakeDynamicBox(frozen ? "frozen" : "free", {frozen ? 10.0f : 0.0f, 0}, {1, 1});
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(frozen);
    rb->SetAngularVelocity(90);
  }
  RunFrames(50);  // one second
  auto* free = world().Find("free")->GetComponent<eng::Rigidbody2D>();
  auto* frozen = world().Find("frozen")->GetComponent<eng::Rigidbody2D>();
  EXPECT_NEAR(free->rotation(), 90.0f, 0.5f);
  EXPECT_NEAR(free->transform()->eulerAngles().z, 90.0f, 0.5f);
  EXPECT_FLOAT_EQ(frozen->transform()->eulerAngles().z, 0.0f);
  EXPECT_FLOAT_EQ(frozen->angularVelocity(), 0.0f);
}

TEST_F(Rigidbody2DTest, NotSimulatedBodyStaysAndIsNotHit) {
  auto* rb = MakeDynamicBox("box", {0, 5}, {1, 1});
  rb->SetSimulated(false);
  RunFrames(10);
  EXPECT_EQ(rb->position(), Vector2(0, 5));
  EXPECT_FALSE(eng::Physics2D::Raycast({-5, 5}, {1, 0}));
  rb->SetSimulated(true);
  // No frame runs in between: the body must be visible to queries as soon as the flag is set.
  EXPECT_TRUE(eng::Physics2D::Raycast({-5, 5}, {1, 0}));
  RunFrames(10);
  EXPECT_LT(rb->position().y, 5.0f);
}

TEST_F(Rigidbody2DTest, SettingsMadeWhileInactiveApplyWhenActivated) {
  eng::GameObject* go = eng::GameObject::Create("box");
  // Deactivated before the components are added, so both setters below act on a body that has not
  // been active yet. Their values must be kept until activation: 2 units per second for one second
  // gives x = 2, and y stays 0 only if the gravity scale was kept too.
  go->SetActive(false);
  auto* rb = go->AddComponent<eng::Rigidbody2D>();
  go->AddComponent<eng::BoxCollider2D>();
  rb->SetGravityScale(0);
  rb->SetVelocity({2, 0});
  go->SetActive(true);
  RunFrames(50);
  EXPECT_NEAR(rb->position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(rb->position().y, 0.0f, 1e-6f);
}

// Bad numbers are refused with an error and the simulation carries on unharmed.
TEST_F(Rigidbody2DTest, NonFiniteInputIsRejected) {
  struct Case {
    const char* name;
    void (*apply)(eng::Rigidbody2D&);
  };
  const Case cases[] = {
      {"velocity", [](eng::Rigidbody2D& rb) { rb.SetVelocity({kNaN, 0}); }},
      {"angular velocity", [](eng::Rigidbody2D& rb) { rb.SetAngularVelocity(kNaN); }},
      {"force", [](eng::Rigidbody2D& rb) { rb.AddForce({0, kNaN}); }},
      {"impulse", [](eng::Rigidbody2D& rb) { rb.AddForce({INFINITY, 0}, eng::ForceMode2D::Impulse); }},
      {"gravity scale", [](eng::Rigidbody2D& rb) { rb.SetGravityScale(kNaN); }},
      {"mass", [](eng::Rigidbody2D& rb) { rb.SetMass(kNaN); }},
      {"negative mass", [](eng::Rigidbody2D& rb) { rb.SetMass(-1); }},
      {"transform position", [](eng::Rigidbody2D& rb) { rb.transform()->SetPosition(Vector3(kNaN, 1, 0)); }},
      {"gravity", [](eng::Rigidbody2D&) { eng::Physics2D::SetGravity({kNaN, kNaN}); }},
      {"collider offset", [](eng::Rigidbody2D& rb) { rb.GetComponent<eng::BoxCollider2D>()->SetOffset({kNaN, 0}); }},
      {"collider size", [](eng::Rigidbody2D& rb) { rb.GetComponent<eng::BoxCollider2D>()->SetSize({1, kNaN}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs an empty scene and empty logs; an error left by the previous case would
    // otherwise satisfy the check for this one.
    world().UnloadScene();
    ClearLogs();
    MakeStaticBox("ground", {0, 0}, {10, 1});
    auto* rb = MakeDynamicBox("box", {0, 3}, {1, 1});
    // The bad value arrives in a simulation that is already running, with the box just starting to
    // fall. The 100 frames after it are 2 seconds, enough for the 0.64 s drop and for settling.
    RunFrames(1);
    c.apply(*rb);
    RunFrames(100);
    EXPECT_FALSE(Errors().empty());
    EXPECT_TRUE(std::isfinite(rb->position().x) && std::isfinite(rb->position().y));
    EXPECT_NEAR(rb->position().y, 1.0f, 0.05f) << "still fell and rested on the ground";
    EXPECT_EQ(eng::Physics2D::gravity(), Vector2(0, -9.81f));
  }
}

}  // namespace
