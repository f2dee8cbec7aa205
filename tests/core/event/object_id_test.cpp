/*
 * Checks that an ObjectId tells objects apart correctly and keeps doing so after the object is
 * gone. Ids are built from pointers through several bases, to plain objects as well as engine
 * components, and compared in both directions. The later tests take an id while its object lives,
 * destroy the object, and question the id that was kept. An id thus answers two separate
 * questions: which object it was made from, and whether that object still exists.
 */
#include "core/event/object_id.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "event_test_types.h"
#include "support/headless_fixture.h"

namespace {

using EventManageNs::ObjectId;
using eventtest::IReceiver;
using eventtest::Owner;
using eventtest::Probe;

// A polymorphic non-engine object with two bases, whose base pointers differ in address.
struct LeftBase {
  virtual ~LeftBase() = default;
  int left = 0;
};
struct RightBase {
  virtual ~RightBase() = default;
  int right = 0;
};
struct Both : LeftBase, RightBase {};

class ObjectIdTest : public testsupport::HeadlessTest {};

TEST_F(ObjectIdTest, IdentityOfPlainObjects) {
  Owner a, b;
  Both both;
  // Without two different addresses the last table row would prove nothing, since comparing raw
  // pointers would pass it as well.
  ASSERT_NE(static_cast<const void*>(static_cast<LeftBase*>(&both)),
            static_cast<const void*>(static_cast<RightBase*>(&both)));

  struct Case {
    const char* name;
    ObjectId first;
    ObjectId second;
    bool equal;
  };
  const Case cases[] = {
      {"none equals none", ObjectId{}, ObjectId(nullptr), true},
      {"null pointer is none", ObjectId(static_cast<Owner*>(nullptr)), ObjectId{}, true},
      {"same object", ObjectId(&a), ObjectId(&a), true},
      {"other object", ObjectId(&a), ObjectId(&b), false},
      {"object and none", ObjectId(&a), ObjectId{}, false},
      {"const and mutable pointer", ObjectId(static_cast<const Owner*>(&a)), ObjectId(&a), true},
      {"two bases of one polymorphic object", ObjectId(static_cast<LeftBase*>(&both)),
       ObjectId(static_cast<RightBase*>(&both)), true},
  };
  for (const Case& c : cases) {
    // Both orders are compared, so that an equality that depends on the side of its operands is
    // caught.
    EXPECT_EQ(c.first == c.second, c.equal) << c.name;
    EXPECT_EQ(c.second == c.first, c.equal) << c.name;
  }
}

TEST_F(ObjectIdTest, EngineObjectsAreKnownByInstanceIdThroughAnyBase) {
  auto* go = eng::GameObject::Create("probe");
  auto* probe = go->AddComponent<Probe>();
  // A second component of the same type on the same game object shows that neither the type nor
  // the game object decides identity.
  auto* other = go->AddComponent<Probe>();
  IReceiver* asInterface = probe;
  ASSERT_NE(static_cast<const void*>(asInterface), static_cast<const void*>(static_cast<eng::Object*>(probe)));

  const ObjectId direct(probe);
  EXPECT_TRUE(direct.IsEngineObject());
  EXPECT_TRUE(ObjectId(asInterface).IsEngineObject());
  EXPECT_EQ(ObjectId(asInterface), direct);
  EXPECT_EQ(ObjectId(static_cast<eng::Component*>(probe)), direct);
  EXPECT_FALSE(ObjectId(other) == direct);
  EXPECT_FALSE(ObjectId(go) == direct);
}

TEST_F(ObjectIdTest, DestroyedEngineObjectBecomesNoneButKeepsItsIdentity) {
  auto* go = eng::GameObject::Create("probe");
  const ObjectId id(go->AddComponent<Probe>());
  const ObjectId copy = id;
  Owner plain;
  const ObjectId plainId(&plain);

  EXPECT_FALSE(id.IsNone());
  eng::DestroyImmediate(go);

  EXPECT_TRUE(id.IsDestroyed());
  EXPECT_TRUE(id.IsNone());
  // A destroyed object counts as none without being null. IsDestroyed tells the two apart: it is
  // true here and false for the empty id below, although IsNone is true for both.
  EXPECT_FALSE(id.IsNull());
  EXPECT_EQ(id, copy) << "removal by a kept identity still finds the entry";
  EXPECT_FALSE(plainId.IsNone());
  EXPECT_FALSE(plainId.IsDestroyed());
  EXPECT_TRUE(ObjectId{}.IsNone());
  EXPECT_FALSE(ObjectId{}.IsDestroyed());
}

TEST_F(ObjectIdTest, IdentityOutlivesTheObjectAndNoNewcomerTakesItOver) {
  auto* firstObject = eng::GameObject::Create("first");
  auto* secondObject = eng::GameObject::Create("second");
  Probe* first = firstObject->AddComponent<Probe>();
  // Kept as a bare address for the failure message, because the object itself is gone when it is
  // compared.
  const void* firstAddress = first;
  const ObjectId firstId(first);
  const ObjectId secondId(secondObject->AddComponent<Probe>());
  eng::DestroyImmediate(firstObject);
  eng::DestroyImmediate(secondObject);
  EXPECT_FALSE(firstId == secondId) << "two destroyed objects stay two";

  // Should the allocator hand the freed address to a newcomer, it is still another object.
  for (int i = 0; i < 8; ++i) {
    // Newcomers are not destroyed within the loop, so the eight of them occupy different addresses
    // and give several chances to land on the freed one.
    Probe* newcomer = eng::GameObject::Create("newcomer")->AddComponent<Probe>();
    EXPECT_FALSE(ObjectId(newcomer) == firstId)
        << "at the freed address: " << (static_cast<const void*>(newcomer) == firstAddress);
  }
}

TEST_F(ObjectIdTest, DeferredDestroyKeepsTheObjectUntilTheEndOfTheFrame) {
  auto* go = eng::GameObject::Create("probe");
  const ObjectId id(go->AddComponent<Probe>());
  // Destroy leaves the object alive until the frame ends, whereas DestroyImmediate in the tests
  // above takes effect within the call.
  eng::Destroy(go);
  EXPECT_FALSE(id.IsNone());
  RunFrames(1);
  EXPECT_TRUE(id.IsNone());
}

}  // namespace
