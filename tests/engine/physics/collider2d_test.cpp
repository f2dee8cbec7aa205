/*
 * Checks that colliders follow their transforms, their rigidbody and their own settings while a
 * scene changes. Each test builds a few boxes or circles, changes them from code, mostly runs
 * frames so that the physics world catches up, and then reads positions, bounds, raycasts or
 * recorded contact events. Bounds and the attached body are also read with no frame in between, so
 * they have to be current at once. Tests that loop over cases unload the scene first, because a
 * shape left from the previous case would disturb the next.
 */
#include "engine/physics/collider2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics2d.h"
#include "engine/physics/physics_scene.h"
#include "support/headless_fixture.h"

namespace {

using eng::GameObject;
using eng::Vector2;
using eng::Vector3;
using physics_test::MakeDynamicBox;
using physics_test::MakeObject;
using physics_test::MakeStaticBox;

class Collider2DTest : public testsupport::HeadlessTest {};

TEST_F(Collider2DTest, ShapesFollowOffsetScaleAndRotation) {
  struct Case {
    const char* name;
    bool circle;
    Vector2 offset;
    Vector3 scale;
    float rotationZ;
    // Expected centre and size of the world-axis-aligned bounds, with the object at (3, 4). The
    // offset is scaled with the object: offset 1 at scale 2 puts the centre at 3 + 2 = 5.
    Vector2 center;
    Vector2 size;
  };
  // A 2 x 1 box turned by 90 degrees has 1 x 2 bounds. A scale of -1 moves the offset to the other
  // side, 3 - 1 = 2, but the size stays positive. A circle cannot become an ellipse, so scale (2,
  // 3) gives a diameter of 3.
  const Case cases[] = {
      {"unit box", false, {0, 0}, {1, 1, 1}, 0, {3, 4}, {1, 1}},
      {"offset box", false, {1, -1}, {1, 1, 1}, 0, {4, 3}, {1, 1}},
      {"scaled box", false, {0, 0}, {2, 3, 1}, 0, {3, 4}, {2, 3}},
      {"scaled offset", false, {1, 0}, {2, 1, 1}, 0, {5, 4}, {2, 1}},
      {"rotated box", false, {0, 0}, {2, 1, 1}, 90, {3, 4}, {1, 2}},
      {"mirrored box", false, {1, 0}, {-1, 1, 1}, 0, {2, 4}, {1, 1}},
      {"circle", true, {0, 0}, {1, 1, 1}, 0, {3, 4}, {1, 1}},
      {"circle takes the larger scale", true, {0, 0}, {2, 3, 1}, 0, {3, 4}, {3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world().UnloadScene();
    GameObject* go = MakeObject("shape", {3, 4});
    go->transform()->SetLocalScale(c.scale);
    go->transform()->SetEulerAngles({0, 0, c.rotationZ});
    eng::Collider2D* collider = c.circle ? static_cast<eng::Collider2D*>(go->AddComponent<eng::CircleCollider2D>())
                                         : go->AddComponent<eng::BoxCollider2D>();
    collider->SetOffset(c.offset);
    // Read without running a frame, so the bounds must reflect the scale, rotation and offset set
    // just above.
    const eng::Bounds b = collider->bounds();
    EXPECT_NEAR(b.center.x, c.center.x, 1e-4f);
    EXPECT_NEAR(b.center.y, c.center.y, 1e-4f);
    EXPECT_NEAR(b.size().x, c.size.x, 1e-4f);
    EXPECT_NEAR(b.size().y, c.size.y, 1e-4f);
    EXPECT_TRUE(collider->OverlapPoint(c.center));
    // One full width right of the centre is half a width beyond the edge: for the unit box the
    // edge is at 3.5 and the point at 4.
    EXPECT_FALSE(collider->OverlapPoint(c.center + Vector2(c.size.x, 0)));
  }
}

TEST_F(Collider2DTest, StaticColliderMovedFromCodeIsRebuiltThere) {
  auto* wall = MakeStaticBox("wall", {5, 0}, {1, 4});
  // Builds the wall at x = 5 first, so that the changes below have to move an existing shape.
  RunFrames(1);
  wall->transform()->SetPosition(Vector2(8, 0));
  wall->transform()->SetLocalScale({2, 1, 1});
  RunFrames(1);
  const eng::RaycastHit2D hit = eng::Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  // The wall is now 2 wide around x = 8, so its near face is at 8 - 1 = 7. A missed scale would
  // give 7.5, a missed move 4.
  EXPECT_NEAR(hit.point.x, 7.0f, 1e-4f);
}

TEST_F(Collider2DTest, ChildCollidersRideOnTheParentBody) {
  auto* rb = MakeDynamicBox("body", {0, 5}, {1, 1});
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(rb->transform(), false);
  child->transform()->SetLocalPosition({0, -2, 0});
  auto* childBox = child->AddComponent<eng::BoxCollider2D>();
  MakeStaticBox("ground", {0, 0}, {10, 1});
  // The body is found on the parent object as soon as the collider is added, before any frame.
  EXPECT_EQ(childBox->attachedRigidbody(), rb);
  RunFrames(100);
  // The child's box (1 below the body's bottom) lands on the ground first.
  EXPECT_NEAR(rb->position().y, 3.0f, 0.03f);
  // The ground's top is at 0.5, so the child's centre rests at 1 and the body, 2 higher, at 3.
  EXPECT_NEAR(child->transform()->position().y, 1.0f, 0.03f);
  eng::ContactPoint2D contacts[4];
  const int count = rb->GetContacts(contacts, 4);
  ASSERT_GT(count, 0);
  EXPECT_EQ(contacts[0].otherCollider, childBox);

  // Moving the child relative to its body from code reshapes the body.
  child->transform()->SetLocalPosition({0, -3, 0});
  // The child still rests at 1 but now hangs 3 below the body, which is pushed up to 4.
  RunFrames(60);
  EXPECT_NEAR(rb->position().y, 4.0f, 0.03f);
}

TEST_F(Collider2DTest, CollidersFallBackToStaticWhenTheirBodyGoes) {
  auto* rb = MakeDynamicBox("box", {0, 10}, {1, 1});
  auto* box = rb->GetComponent<eng::BoxCollider2D>();
  RunFrames(10);
  // Removes only the body component; the object and its collider stay and lose their body at once.
  eng::DestroyImmediate(rb);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  RunFrames(1);
  // Taken after one frame without the body, as the height the collider must then keep.
  const float y = box->transform()->position().y;
  RunFrames(20);
  EXPECT_FLOAT_EQ(box->transform()->position().y, y) << "now a static collider";
  const eng::RaycastHit2D hit = eng::Physics2D::Raycast({0, 0}, {0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, box);
  EXPECT_EQ(hit.rigidbody, nullptr);

  // A body added later takes it over.
  auto* again = box->gameObject()->AddComponent<eng::Rigidbody2D>();
  EXPECT_EQ(box->attachedRigidbody(), again);
  RunFrames(10);
  EXPECT_LT(box->transform()->position().y, y);
}

// Any destruction order leaves Box2D and every list consistent.
TEST_F(Collider2DTest, DestroyingInAnyOrderIsSafe) {
  enum class What { BodyObject, ParentOfColliders, BodyComponentThenCollider, ColliderThenBody, WholeScene };
  const What orders[] = {What::BodyObject, What::ParentOfColliders, What::BodyComponentThenCollider,
                         What::ColliderThenBody, What::WholeScene};
  for (What what : orders) {
    SCOPED_TRACE(static_cast<int>(what));
    world().UnloadScene();
    // Each case must be judged by its own errors only.
    ClearLogs();
    MakeStaticBox("ground", {0, 0}, {10, 1});
    auto* rb = MakeDynamicBox("body", {0, 1.2f}, {1, 1});
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(rb->transform(), false);
    child->transform()->SetLocalPosition({1, 0, 0});
    child->AddComponent<eng::CircleCollider2D>();
    // Long enough for the body to land, so the destruction happens while a contact exists.
    RunFrames(20);
    switch (what) {
      case What::BodyObject: eng::DestroyImmediate(rb->gameObject()); break;
      // Deferred, unlike the other cases: the object goes during the frames run below.
      case What::ParentOfColliders: eng::Destroy(rb->gameObject()); break;
      case What::BodyComponentThenCollider:
        eng::DestroyImmediate(rb);
        eng::DestroyImmediate(child);
        break;
      case What::ColliderThenBody:
        eng::DestroyImmediate(child->GetComponent<eng::CircleCollider2D>());
        eng::DestroyImmediate(rb);
        break;
      case What::WholeScene: world().UnloadScene(); break;
    }
    RunFrames(5);
    // The hits are not checked. The ray makes the physics world search the colliders that remain,
    // which has to work without logging an error.
    eng::RaycastHit2D hits[4];
    eng::Physics2D::Raycast({-5, 1}, {1, 0}, hits, 4);
    EXPECT_TRUE(Errors().empty());
  }
}

TEST_F(Collider2DTest, TriggerFlagSwitchesBetweenCollisionAndTrigger) {
  auto* ground = MakeStaticBox("ground", {0, 0}, {10, 1});
  auto* box = MakeDynamicBox("box", {0, 1.2f}, {1, 1});
  auto* log = box->gameObject()->AddComponent<physics_test::ContactRecorder>();
  RunFrames(20);
  // The existing contact has to end as a collision before the overlap begins as a trigger, so the
  // order of the events matters below.
  ground->SetIsTrigger(true);
  RunFrames(2);
  EXPECT_EQ(log->events, (std::vector<std::string>{"CollisionEnter:ground", "CollisionExit:ground",
                                                   "TriggerEnter:ground"}));
  RunFrames(40);
  // Below -1 the top of the box has passed the ground's lower face at -0.5, so the trigger exit
  // must have come as well.
  EXPECT_LT(box->position().y, -1.0f) << "it falls through a trigger";
  EXPECT_EQ(log->Count("TriggerExit"), 1);
}

}  // namespace
