// The collider owner: its input from the collider's authored first path, its change test, and results written back.
#include "light/collider_polygon_owner.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "light/polygon_manager.h"
#include "support/headless_fixture.h"

namespace {

using eng::PathsD;
using eng::Vector2;
using eng::Vector3;
using PolygonNs::ColliderPolygonOwner;

// Counter-clockwise, with one corner on the local origin, so the expected world points are these
// plus the parent's position.
const std::vector<Vector2> kSquare{{0, 0}, {2, 0}, {2, 2}, {0, 2}};

// Builds an owner on a child object, so its world place comes from the parent alone. The two
// pointers below belong to the last MakeOwner call, and each further call overwrites them.
class ColliderPolygonOwnerTest : public testsupport::HeadlessTest {
 protected:
  // An owner of group "base" on a polygon collider with `points` as its only path, at the place of its parent at
  // `position`.
  ColliderPolygonOwner* MakeOwner(Vector3 position = {}, const std::vector<Vector2>& points = kSquare) {
    parent = eng::GameObject::Create("level");
    parent->transform()->SetPosition(position);
    eng::GameObject* object = eng::GameObject::Create("ground");
    object->transform()->SetParent(parent->transform(), false);
    // Inactive while it is put together: the collider has its path and the owner its key before
    // the activation below registers the owner under that key.
    object->SetActive(false);
    collider = object->AddComponent<eng::PolygonCollider2D>();
    collider->SetPoints(points);
    auto* owner = object->AddComponent<ColliderPolygonOwner>();
    owner->key = "base";
    object->SetActive(true);
    return owner;
  }
  // Zero both for a group that does not exist and for one that is empty.
  std::size_t Registrations(const std::string& key) {
    PolygonNs::GamePolygonGroup* group = nullptr;
    return PolygonNs::PolygonManager::Instance()->TryGetGroup(key, group) ? group->datas.size() : 0;
  }

  eng::GameObject* parent = nullptr;
  eng::PolygonCollider2D* collider = nullptr;
};

TEST_F(ColliderPolygonOwnerTest, HandsInItsFirstPathInWorldCoordinates) {
  ColliderPolygonOwner* owner = MakeOwner({5, 1, 0});
  EXPECT_EQ(owner->polyCollider.get(), collider) << "its own object's collider";
  EXPECT_EQ(Registrations("base"), 1u);
  // The parent at (5, 1) moves the square's (0, 0) to (5, 1) and its (2, 2) to (7, 3).
  EXPECT_EQ(owner->GetInputPolygons(), (PathsD{{{5, 1}, {7, 1}, {7, 3}, {5, 3}}}));
  // The scale works about the object's own origin, now at x = 5, so the right side goes to 5 + 2 *
  // 2 = 9 and the left side stays.
  owner->transform()->SetLocalScale({2, 1, 1});
  EXPECT_EQ(owner->GetInputPolygons(), (PathsD{{{5, 1}, {9, 1}, {9, 3}, {5, 3}}}));
}

TEST_F(ColliderPolygonOwnerTest, ReportsAChangeOnlyForMovesAboveTheThreshold) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*change)(eng::Transform& own, eng::Transform& parent);
    bool dirty;
  };
  const Case cases[] = {
      {"still", [](eng::Transform&, eng::Transform&) {}, false},
      {"moved by 0.000001",
       [](eng::Transform& own, eng::Transform&) { own.SetPosition(own.position() + Vector3(1e-6f, 0, 0)); }, false},
      {"moved by 0.01",
       [](eng::Transform& own, eng::Transform&) { own.SetPosition(own.position() + Vector3(0.01f, 0, 0)); }, true},
      {"turned", [](eng::Transform& own, eng::Transform&) { own.SetEulerAngles({0, 0, 5}); }, true},
      {"own scale", [](eng::Transform& own, eng::Transform&) { own.SetLocalScale({1, 1.5f, 1}); }, true},
      // The test reads the local scale: a parent's scale changes the shape but is not seen.
      {"parent's scale", [](eng::Transform&, eng::Transform& parent) { parent.SetLocalScale({2, 2, 1}); }, false},
  };
  for (const Case& c : cases) {
    // The child sits at its parent's origin, so doubling the parent's scale leaves its world
    // position at (3, 4) and the last case changes nothing but the shape.
    ColliderPolygonOwner* owner = MakeOwner({3, 4, 0});
    EXPECT_TRUE(owner->IsDirty()) << c.name << ": the cache starts at zero";
    // Takes the present placement as the one to compare with; otherwise the first report of a
    // change would hide what the case itself does.
    owner->ClearDirty();
    EXPECT_FALSE(owner->IsDirty()) << c.name;
    c.change(*owner->transform(), *parent->transform());
    EXPECT_EQ(owner->IsDirty(), c.dirty) << c.name;
    owner->ClearDirty();
    EXPECT_FALSE(owner->IsDirty()) << c.name << " after ClearDirty";
  }
}

TEST_F(ColliderPolygonOwnerTest, TheColliderTakesAsManyPathsAsTheResultAndRewritesOnlyChangedOnes) {
  ColliderPolygonOwner* owner = MakeOwner({1, 0, 0});
  // World coordinates: with the parent at x = 1, the second triangle's (3, 0) has to be stored in
  // the collider as (2, 0).
  const PathsD three{{{1, 0}, {2, 0}, {2, 1}}, {{3, 0}, {4, 0}, {4, 1}}, {{5, 0}, {6, 0}, {6, 1}}};
  owner->UpdatePolygons(three);
  ASSERT_EQ(collider->pathCount(), 3);
  EXPECT_EQ(collider->GetPath(1), (std::vector<Vector2>{{2, 0}, {3, 0}, {3, 1}})) << "local space";

  // Compared as a difference, since the setup and the first update have written to the collider
  // already.
  const auto writes = collider->writeCount();
  owner->UpdatePolygons(three);
  EXPECT_EQ(collider->writeCount(), writes) << "the same result again writes nothing";

  owner->UpdatePolygons({three[0]});
  EXPECT_EQ(collider->pathCount(), 1);
  // The authored square moved by 1, not the triangle that the collider now holds.
  EXPECT_EQ(owner->GetInputPolygons(), (PathsD{{{1, 0}, {3, 0}, {3, 2}, {1, 2}}}))
      << "results never feed back into the input";
}

TEST_F(ColliderPolygonOwnerTest, EveryEnableStartsAgainFromTheAuthoredShape) {
  ColliderPolygonOwner* owner = MakeOwner();
  const PathsD authored = owner->GetInputPolygons();
  // A triangle in place of the square: the point count, 3 against 4, tells below which of the two
  // the collider holds.
  owner->UpdatePolygons({{{0, 0}, {1, 0}, {1, 1}}});  // what a cut left

  owner->gameObject()->SetActive(false);
  EXPECT_EQ(Registrations("base"), 0u);
  EXPECT_EQ(collider->pathCount(), 1) << "the collider keeps the last result";
  EXPECT_EQ(collider->GetPath(0).size(), 3u);
  owner->gameObject()->SetActive(true);
  EXPECT_EQ(Registrations("base"), 1u);
  EXPECT_EQ(owner->GetInputPolygons(), authored);
}

TEST_F(ColliderPolygonOwnerTest, PutsItsMaterialOnTheSpriteRenderer) {
  eng::Material material("ground");
  eng::GameObject* object = eng::GameObject::Create("ground");
  object->SetActive(false);
  object->AddComponent<eng::PolygonCollider2D>()->SetPoints(kSquare);
  // Added before the activation, so the renderer is there when the owner hands over its material.
  auto* renderer = object->AddComponent<eng::SpriteRenderer>();
  object->AddComponent<ColliderPolygonOwner>()->spriteMat = &material;
  object->SetActive(true);
  EXPECT_EQ(renderer->sharedMaterial.get(), &material);
}

TEST_F(ColliderPolygonOwnerTest, WithoutAColliderItSaysSoAndStaysOut) {
  eng::GameObject* object = eng::GameObject::Create("bare");
  object->SetActive(false);
  object->AddComponent<ColliderPolygonOwner>()->key = "base";
  object->SetActive(true);
  // An owner that never registered must not try to leave its group; that would add a second
  // message.
  object->SetActive(false);
  EXPECT_EQ(Errors().size(), 1u) << "one message, and no unregister error on disable";
  EXPECT_EQ(Registrations("base"), 0u);
}

}  // namespace
