/*
 * Checks placement, parenting and sibling order of transforms, then weak references and component
 * lookup, on objects created under a headless fixture. A child's world placement comes from its
 * local values passed through its parents, so the placement tests set one side and read the other.
 * The later tests destroy objects on purpose and then use the references and lookups that led to
 * them. Placements are compared within a tolerance, because rotation brings rounding.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "support/headless_fixture.h"

namespace {

using eng::GameObject;
using eng::Quaternion;
using eng::Vector3;

class TransformTest : public testsupport::HeadlessTest {
 protected:
  static void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
  }
};

TEST_F(TransformTest, ChildPlacementFollowsTranslateRotateScaleOfItsParents) {
  auto* parent = GameObject::Create("parent")->transform();
  parent->SetPosition(Vector3(10, 0, 1));
  parent->SetEulerAngles(Vector3(0, 0, 90));
  parent->SetLocalScale(Vector3(2, 3, 1));
  auto* child = GameObject::Create("child")->transform();
  // Passing false gives up the child's world placement, so it takes on the parent's rotation and
  // scale, which the last two checks read back.
  child->SetParent(parent, false);
  child->SetLocalPosition(Vector3(1, 1, 0));
  // scale (2, 3) -> rotate 90 ccw -> (-3, 2) -> translate.
  ExpectNear(child->position(), Vector3(7, 2, 1));
  // The inverse undoes the steps in reverse: (7, 2, 1) less the position is (-3, 2, 0), turned
  // back 90 degrees is (2, 3, 0), and divided by the scale is (1, 1, 0).
  ExpectNear(parent->InverseTransformPoint(child->position()), Vector3(1, 1, 0));
  ExpectNear(child->TransformPoint(Vector3(0, 0, 0)), child->position());
  ExpectNear(child->lossyScale(), Vector3(2, 3, 1));
  ExpectNear(child->eulerAngles(), Vector3(0, 0, 90));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementWhenAsked) {
  auto* a = GameObject::Create("a")->transform();
  a->SetPosition(Vector3(5, -2, 0));
  a->SetEulerAngles(Vector3(0, 0, 30));
  auto* b = GameObject::Create("b")->transform();
  b->SetPosition(Vector3(1, 1, 3));
  b->SetEulerAngles(Vector3(0, 0, 45));

  // Without the second argument the world placement is kept, so the local angle becomes 45 - 30 =
  // 15.
  b->SetParent(a);
  ExpectNear(b->position(), Vector3(1, 1, 3));
  EXPECT_NEAR(b->eulerAngles().z, 45, 1e-3);
  EXPECT_NEAR(b->localEulerAngles().z, 15, 1e-3);

  // This time the local values are kept, and with no parent they become the world values.
  b->SetParent(nullptr, false);
  ExpectNear(b->position(), b->localPosition());
  EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(TransformTest, EulerAnglesReadInZeroTo360) {
  auto* t = GameObject::Create("t")->transform();
  // -90 wraps up to 270, while 765 loses two full turns and becomes 45.
  const float inputs[] = {-90, 360, 720 + 45, -0.0f, 359.5f};
  const float expected[] = {270, 0, 45, 0, 359.5f};
  for (std::size_t i = 0; i < std::size(inputs); ++i) {
    t->SetEulerAngles(Vector3(0, 0, inputs[i]));
    const float z = t->eulerAngles().z;
    // The bounds are checked separately because the near check alone would accept -0.0005 for an
    // expected 0.
    EXPECT_GE(z, 0.0f);
    EXPECT_LT(z, 360.0f);
    EXPECT_NEAR(z, expected[i], 1e-3) << "input " << inputs[i];
  }
}

TEST_F(TransformTest, SiblingOrderAndLookup) {
  auto* root = GameObject::Create("root")->transform();
  for (const char* name : {"a", "b", "c"}) GameObject::Create(name)->transform()->SetParent(root);
  // Moving c to the front turns a, b, c into c, a, b, so the index of a becomes 1.
  root->GetChild(2)->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0)->name(), "c");
  EXPECT_EQ(root->Find("a")->GetSiblingIndex(), 1);
  auto* deep = GameObject::Create("deep")->transform();
  deep->SetParent(root->Find("b"));
  // A slash steps down one level. A path that leads nowhere gives null, while a child index out of
  // range throws.
  EXPECT_EQ(root->Find("b/deep"), deep);
  EXPECT_EQ(root->Find("b/missing"), nullptr);
  EXPECT_THROW(root->GetChild(3), std::out_of_range);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisablesTheChild) {
  auto* off = GameObject::Create("off");
  off->SetActive(false);
  auto* child = GameObject::Create("child");
  child->transform()->SetParent(off->transform());
  EXPECT_FALSE(child->activeInHierarchy());
  // SetActive is not called on the child, so it becomes active again purely by leaving the
  // inactive parent.
  child->transform()->SetParent(nullptr);
  EXPECT_TRUE(child->activeInHierarchy());
}

TEST_F(TransformTest, CannotParentToOwnDescendant) {
  auto* a = GameObject::Create("a")->transform();
  auto* b = GameObject::Create("b")->transform();
  b->SetParent(a);
  // b already sits under a, so this would close a loop. The call is refused with a reported error,
  // not an exception, and a stays without a parent.
  a->SetParent(b);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_FALSE(Errors().empty());
}

TEST_F(TransformTest, PlacementVersionNoticesAncestorMoves) {
  auto* a = GameObject::Create("a")->transform();
  auto* b = GameObject::Create("b")->transform();
  b->SetParent(a);
  const auto before = b->placementVersion();
  // Only the parent moves, yet the child's version must rise, so that code comparing versions can
  // tell that a cached placement is stale.
  a->SetPosition(Vector3(1, 0, 0));
  EXPECT_GT(b->placementVersion(), before);
}

// ---------------------------------------------------------------- Ref

class RefTest : public testsupport::HeadlessTest {};

class Marker : public eng::Behaviour {};

TEST_F(RefTest, RefsAreWeakAndCompareByIdentity) {
  auto* go = GameObject::Create("x");
  auto* marker = go->AddComponent<Marker>();
  eng::Ref<Marker> a(marker);
  eng::Ref<eng::Component> b = a;
  EXPECT_TRUE(a == b);
  EXPECT_EQ(a->gameObject(), go);
  EXPECT_EQ(go->ToString(), "x (GameObject)");
  EXPECT_EQ(marker->ToString(), "x (Marker)");
  EXPECT_NE(go->GetInstanceID(), marker->GetInstanceID());

  eng::Ref<Marker> empty;
  try {
    empty->name();
    FAIL();
  } catch (const eng::MissingReferenceError& e) {
    EXPECT_NE(std::string(e.what()).find("has not been assigned"), std::string::npos);
  }
  // Destroying the object takes its marker along. The reference then tests false but still counts
  // as assigned, which separates it from the empty one above.
  eng::DestroyImmediate(go);
  EXPECT_FALSE(a);
  EXPECT_TRUE(a.assigned());
  EXPECT_EQ(a.get(), nullptr);
  EXPECT_TRUE(a == nullptr);
  try {
    a->name();
    FAIL();
  } catch (const eng::MissingReferenceError& e) {
    EXPECT_NE(std::string(e.what()).find("has been destroyed"), std::string::npos);
  }
}

}  // namespace

namespace {

class Lookups : public testsupport::HeadlessTest {};

struct Flag {
  virtual ~Flag() = default;
};
class Flagged : public eng::Behaviour, public Flag {};
class Plain : public eng::Behaviour {};

TEST_F(Lookups, InterfaceLookupsFollowComponentsAddedAndDestroyed) {
  auto* go = eng::GameObject::Create("x");
  go->AddComponent<Plain>();
  // Looking before any match exists matters: an answer of null remembered from here would be wrong
  // once a Flagged is added.
  EXPECT_EQ(go->GetComponent<Flag>(), nullptr);
  auto* first = go->AddComponent<Flagged>();
  first->SetEnabled(false);
  EXPECT_EQ(go->GetComponent<Flag>(), static_cast<Flag*>(first)) << "a disabled component still counts";
  auto* second = go->AddComponent<Flagged>();
  EXPECT_EQ(go->GetComponent<Flag>(), static_cast<Flag*>(first)) << "with several, the first";
  eng::DestroyImmediate(first);
  EXPECT_EQ(go->GetComponent<Flag>(), static_cast<Flag*>(second));
  eng::DestroyImmediate(second);
  EXPECT_EQ(go->GetComponent<Flag>(), nullptr);
}

}  // namespace
