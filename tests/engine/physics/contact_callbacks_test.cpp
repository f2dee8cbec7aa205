/*
 * Checks which objects hear about contacts, in what order and how often, and how materials and
 * layers act on those contacts. Recorders on the objects log enter and exit events as text such as
 * "CollisionEnter:ground", and the tests compare these logs after running frames. Disabling or
 * deactivating a collider delivers its exits at once, so those logs are read with no frame in
 * between; changes of layers are given frames to take effect. One test destroys objects from
 * inside a hook and checks that the rest of the world carries on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/physics_scene.h"
#include "support/headless_fixture.h"

namespace {

using eng::GameObject;
using eng::Vector2;
using physics_test::ContactRecorder;
using physics_test::MakeDynamicBox;
using physics_test::MakeObject;
using physics_test::MakeStaticBox;
using Events = std::vector<std::string>;

class ContactCallbacks : public testsupport::HeadlessTest {};

// A body whose collider sits on a child object slides through a trigger: the trigger, the collider's object and the
// body's object each hear one enter and one exit, and no collision.
TEST_F(ContactCallbacks, TriggerEnterAndExitReachColliderAndBodyObjects) {
  auto* zone = MakeStaticBox("zone", {0, 0}, {2, 2});
  zone->SetIsTrigger(true);
  auto* zoneLog = zone->gameObject()->AddComponent<ContactRecorder>();

  // The player has the body but no collider, and feet has the collider but no body, so an event
  // reaches the player only by way of the attached body.
  GameObject* player = MakeObject("player", {-4, 0});
  auto* rb = player->AddComponent<eng::Rigidbody2D>();
  // Without gravity the player keeps to y = 0 and crosses the zone at constant speed. The feet
  // overlap the zone from x = -1.25 to x = 1.25.
  rb->SetGravityScale(0);
  rb->SetVelocity({10, 0});
  auto* playerLog = player->AddComponent<ContactRecorder>();
  GameObject* feet = GameObject::Create("feet");
  feet->transform()->SetParent(player->transform(), false);
  feet->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
  auto* feetLog = feet->AddComponent<ContactRecorder>();

  bool sawOverlapContacts = false;
  // Steps one frame at a time because the overlap is over by the end; a contact counted on the way
  // would otherwise go unnoticed.
  for (int i = 0; i < 80; ++i) {
    RunFrames(1);
    if (rb->contactCount() != 0) sawOverlapContacts = true;
  }
  // Makes sure the player is clear of the zone, so that the exits below are due.
  EXPECT_GT(rb->position().x, 2.0f);
  EXPECT_EQ(zoneLog->events, (Events{"TriggerEnter:feet", "TriggerExit:feet"}));
  EXPECT_EQ(feetLog->events, (Events{"TriggerEnter:zone", "TriggerExit:zone"}));
  EXPECT_EQ(playerLog->events, (Events{"TriggerEnter:zone", "TriggerExit:zone"}));
  EXPECT_FALSE(sawOverlapContacts) << "trigger overlaps are not contacts";
  EXPECT_NEAR(rb->velocity().x, 10.0f, 1e-4f) << "a trigger does not push";
}

TEST_F(ContactCallbacks, DisablingAColliderDeliversTheExitsAtOnce) {
  auto* ground = MakeStaticBox("ground", {0, 0}, {10, 1});
  auto* groundLog = ground->gameObject()->AddComponent<ContactRecorder>();
  auto* box = MakeDynamicBox("box", {0, 1.5f}, {1, 1});
  auto* boxLog = box->gameObject()->AddComponent<ContactRecorder>();
  RunFrames(60);
  ASSERT_EQ(boxLog->events, (Events{"CollisionEnter:ground"}));

  // No frame runs before the checks that follow: both exits, the fixture count, the contact count
  // and the raycast have to be right when this call returns.
  ground->SetEnabled(false);
  EXPECT_EQ(boxLog->events, (Events{"CollisionEnter:ground", "CollisionExit:ground"}));
  EXPECT_EQ(groundLog->events, (Events{"CollisionEnter:box", "CollisionExit:box"}));
  EXPECT_EQ(ground->fixtureCount(), 0);
  EXPECT_EQ(box->contactCount(), 0);
  EXPECT_FALSE(eng::Physics2D::Raycast({0, -5}, {0, 1}, 5.0f)) << "nor is it hit by rays";

  const float before = box->position().y;
  RunFrames(10);
  EXPECT_LT(box->position().y, before - 0.05f) << "nothing holds the box up any more";
  // The exits were delivered by SetEnabled, so the frames since then must not deliver them again.
  EXPECT_EQ(boxLog->Count("CollisionExit"), 1);

  ground->SetEnabled(true);
  // The box has sunk below its resting height by now, so it is put back above the ground to land a
  // second time.
  box->transform()->SetPosition(Vector2(0, 1.5f));
  RunFrames(60);
  EXPECT_EQ(boxLog->Count("CollisionEnter"), 2) << "enabled again, it collides again";
}

// Every component on the trigger's object hears the contact, and a collider switched off inside the trigger and on
// again enters anew (a respawned player re-enters the zone it stands in).
TEST_F(ContactCallbacks, TriggerCallbacksReachEveryComponentAndAReenabledColliderEntersAgain) {
  auto* zone = MakeStaticBox("zone", {0, 0}, {4, 4});
  zone->SetIsTrigger(true);
  auto* first = zone->gameObject()->AddComponent<ContactRecorder>();
  auto* second = zone->gameObject()->AddComponent<ContactRecorder>();
  auto* body = MakeDynamicBox("body", {0, 0}, {1, 1});
  // Keeps the body inside the zone, so that only switching its collider can end or start the
  // overlap.
  body->SetGravityScale(0);
  RunFrames(2);
  EXPECT_EQ(first->events, (Events{"TriggerEnter:body"}));
  EXPECT_EQ(second->events, (Events{"TriggerEnter:body"}));

  auto* collider = body->gameObject()->GetComponent<eng::BoxCollider2D>();
  // The body does not move, yet the recorders hear an exit here and a fresh enter once the
  // collider is back on.
  collider->SetEnabled(false);
  RunFrames(2);
  collider->SetEnabled(true);
  RunFrames(2);
  const Events expected = {"TriggerEnter:body", "TriggerExit:body", "TriggerEnter:body"};
  EXPECT_EQ(first->events, expected);
  EXPECT_EQ(second->events, expected);
}

TEST_F(ContactCallbacks, DeactivatingTheOtherObjectDeliversExitOnlyToTheActiveSide) {
  auto* ground = MakeStaticBox("ground", {0, 0}, {10, 1});
  auto* groundLog = ground->gameObject()->AddComponent<ContactRecorder>();
  // The box starts exactly at its resting height, 0.5 + 0.5, so a few frames are enough for the
  // contact to begin.
  auto* box = MakeDynamicBox("box", {0, 1.0f}, {1, 1});
  auto* boxLog = box->gameObject()->AddComponent<ContactRecorder>();
  RunFrames(5);
  // The ground's recorder is still active and hears the exit before any frame runs. The box's
  // recorder is inactive by then and keeps only its enter.
  box->gameObject()->SetActive(false);
  EXPECT_EQ(groundLog->events, (Events{"CollisionEnter:box", "CollisionExit:box"}));
  EXPECT_EQ(boxLog->events, (Events{"CollisionEnter:ground"})) << "inactive objects hear nothing";
}

// A hook may destroy either object, at once or at the end of the frame; every case leaves a sane world.
TEST_F(ContactCallbacks, DestroyingFromInsideAContactHookIsSafe) {
  enum class Victim { Self, Other };
  struct Case {
    const char* name;
    Victim victim;
    bool immediate;
  };
  const Case cases[] = {
      {"self immediately", Victim::Self, true},
      {"other immediately", Victim::Other, true},
      {"self deferred", Victim::Self, false},
      {"other deferred", Victim::Other, false},
  };
  for (const Case& c : cases) {
    // Runs each case with the hook on either side of the contact, because the destroyed object may
    // be the one whose hook is called first or the one still waiting for its turn.
    for (const char* receiver : {"ground", "box"}) {
      SCOPED_TRACE(std::string(c.name) + ", hook on " + receiver);
      world().UnloadScene();
      ClearLogs();
      auto* ground = MakeStaticBox("ground", {0, 0}, {10, 1});
      auto* box = MakeDynamicBox("box", {0, 1.2f}, {1, 1});
      // A second pair, untouched by the destroy, keeps the world busy.
      MakeStaticBox("floor2", {20, 0}, {4, 1});
      auto* witness = MakeDynamicBox("witness", {20, 1.2f}, {1, 1});
      auto* witnessLog = witness->gameObject()->AddComponent<ContactRecorder>();
      auto* groundLog = ground->gameObject()->AddComponent<ContactRecorder>();
      auto* boxLog = box->gameObject()->AddComponent<ContactRecorder>();

      const bool onGround = std::string(receiver) == "ground";
      ContactRecorder* hookLog = onGround ? groundLog : boxLog;
      // self and other are seen from the hook: with the hook on the box, "other" is the ground,
      // and with the hook on the ground it is the box.
      GameObject* self = onGround ? ground->gameObject() : box->gameObject();
      GameObject* other = onGround ? box->gameObject() : ground->gameObject();
      GameObject* victim = c.victim == Victim::Self ? self : other;
      bool fired = false;
      // Reacts to the first CollisionEnter only. The destruction can itself cause a CollisionExit
      // on the same recorder, which must not destroy the victim again.
      hookLog->onEvent = [&fired, victim, immediate = c.immediate](const std::string& kind) {
        if (kind != "CollisionEnter" || fired) return;
        fired = true;
        immediate ? eng::DestroyImmediate(victim) : eng::Destroy(victim);
      };
      // The raw pointers cannot be tested once their objects are gone. These references turn false
      // instead, which shows whether the victim went and whether the box's log may still be read.
      eng::Ref<GameObject> victimRef(victim);
      eng::Ref<ContactRecorder> boxLogRef(boxLog);
      // Covers the landing, the hook and, for the deferred cases, the end of the frame in which
      // the victim goes.
      RunFrames(60);
      EXPECT_FALSE(victimRef);
      EXPECT_TRUE(Errors().empty()) << (Errors().empty() ? "" : Errors().front());
      // The witness must settle as usual on its own floor, at 0.5 + 0.5 = 1, with a single enter.
      EXPECT_NEAR(witness->position().y, 1.0f, 0.02f);
      EXPECT_EQ(witnessLog->events, (Events{"CollisionEnter:floor2"}));
      // Whoever survives heard a balanced enter and exit (or nothing when it went before its turn).
      if (c.victim == (onGround ? Victim::Self : Victim::Other) && boxLogRef) {
        // Reached when the ground is the victim, whichever side has the hook, so the box is the
        // survivor. Equal counts also allow zero of each.
        EXPECT_EQ(boxLogRef->Count("CollisionEnter"), boxLogRef->Count("CollisionExit"));
      }
    }
  }
}

TEST_F(ContactCallbacks, IgnoredLayerPairsDoNotCollide) {
  struct Case {
    const char* name;
    int boxLayer;
    bool ignore;
    bool rests;
  };
  const Case cases[] = {
      {"ignored pair", 8, true, false},
      {"ignored the other way round", 9, true, false},
      {"other layer still collides", 10, true, true},
      {"pair allowed again", 8, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world().UnloadScene();
    // Set in every case, so none depends on the one before. The last case passes false after
    // earlier ones passed true and so checks that the pair can collide again.
    eng::Physics2D::IgnoreLayerCollision(8, 9, c.ignore);
    auto* ground = MakeStaticBox("ground", {0, 0}, {10, 1});
    // The ground takes the other layer of the pair: 8 when the box is on 9, otherwise 9. A box on
    // layer 10 therefore meets a ground on 9, a pair that is not ignored.
    ground->gameObject()->SetLayer(c.boxLayer == 9 ? 8 : 9);
    auto* box = MakeDynamicBox("box", {0, 2}, {1, 1});
    box->gameObject()->SetLayer(c.boxLayer);
    RunFrames(60);
    EXPECT_EQ(eng::Physics2D::GetIgnoreLayerCollision(8, 9), c.ignore);
    // The setting belongs to the pair and has to read the same in either order.
    EXPECT_EQ(eng::Physics2D::GetIgnoreLayerCollision(9, 8), c.ignore);
    if (c.rests) {
      EXPECT_NEAR(box->position().y, 1.0f, 0.02f);
    } else {
      EXPECT_LT(box->position().y, -1.0f);
    }
  }
}

TEST_F(ContactCallbacks, IgnoringLayersEndsExistingContacts) {
  auto* ground = MakeStaticBox("ground", {0, 0}, {10, 1});
  ground->gameObject()->SetLayer(9);
  auto* box = MakeDynamicBox("box", {0, 1.2f}, {1, 1});
  box->gameObject()->SetLayer(8);
  auto* boxLog = box->gameObject()->AddComponent<ContactRecorder>();
  RunFrames(30);
  // The contact has to exist before the layers are ignored, or there would be no exit to check.
  ASSERT_EQ(boxLog->events, (Events{"CollisionEnter:ground"}));
  eng::Physics2D::IgnoreLayerCollision(8, 9);
  RunFrames(30);
  EXPECT_EQ(boxLog->events, (Events{"CollisionEnter:ground", "CollisionExit:ground"}));
  EXPECT_LT(box->position().y, 0.0f);
}

TEST_F(ContactCallbacks, SwappingTheMaterialChangesExistingContacts) {
  auto* ground = MakeStaticBox("ground", {0, 0}, {40, 1});
  auto* box = MakeDynamicBox("box", {0, 1.0f}, {1, 1});
  // Lets the contact settle before the push, so the slowdown comes from friction on the ground.
  RunFrames(10);
  box->SetVelocity({5, 0});
  RunFrames(10);
  EXPECT_LT(box->velocity().x, 4.5f) << "default friction slows it";
  ground->SetSharedMaterial(eng::PhysicsMaterial2D{0.0f, 0.0f});  // mixed friction sqrt(0 * 0.4) = 0
  // Back to the same speed as before, so that the material is the only difference between the two
  // pushes.
  box->SetVelocity({5, 0});
  RunFrames(10);
  EXPECT_NEAR(box->velocity().x, 5.0f, 1e-3f) << "the contact already touching lost its friction";
}

TEST_F(ContactCallbacks, BounceFromMaterial) {
  auto* ground = MakeStaticBox("ground", {0, 0}, {10, 1});
  // Only the ground is given a material; its bounciness of 1 has to be enough although the ball
  // sets none.
  ground->SetSharedMaterial(eng::PhysicsMaterial2D{0.4f, 1.0f});
  auto* ball = MakeObject("ball", {0, 3})->AddComponent<eng::Rigidbody2D>();
  ball->gameObject()->AddComponent<eng::CircleCollider2D>();
  float highestAfterBounce = 0;
  bool bounced = false;
  for (int i = 0; i < 100; ++i) {
    RunFrames(1);
    // Heights count only after the ball has first moved upward, or its starting height of 3 would
    // pass the check without any bounce.
    if (ball->velocity().y > 0) bounced = true;
    if (bounced) highestAfterBounce = std::max(highestAfterBounce, ball->position().y);
  }
  EXPECT_TRUE(bounced);
  // The ball touches down with its centre at 1, a fall of 2, so reaching 2.5 means it won back at
  // least three quarters of that height.
  EXPECT_GT(highestAfterBounce, 2.5f);
}

}  // namespace
