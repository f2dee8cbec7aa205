// A body's material reaches every collider on it that has none of its own, contacts already touching included.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_material2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_asset.h"
#include "physics_scene.h"
#include "support/headless_fixture.h"

namespace {

using eng::PhysicsMaterial2D;
using physics_test::MakeObject;
using physics_test::MakeStaticBox;

constexpr float kRough = 1.0f;
constexpr float kSlippery = 0.0f;
constexpr float kPushSpeed = 5.0f;

struct MaterialCase {
  const char* name;
  std::optional<float> touchingOwnFriction;  // the material of the collider on the ground, if it has one
  float bodyFriction;
  bool slides;
};

void PrintTo(const MaterialCase& c, std::ostream* os) { *os << c.name; }

class BodyMaterial : public testsupport::HeadlessTest, public ::testing::WithParamInterface<MaterialCase> {};

// One body with two colliders: one rests on rough ground, the other sits above it touching nothing. Exactly one of
// them has a material of its own; the body's material is set once the ground contact already touches.
TEST_P(BodyMaterial, ReachesTheCollidersWithoutTheirOwn) {
  const MaterialCase& c = GetParam();
  MakeStaticBox("ground", {0, -0.5f}, {40, 1})->SetSharedMaterial(PhysicsMaterial2D{kRough, 0.0f});
  eng::GameObject* object = MakeObject("body", {0, 0.5f});
  auto* body = object->AddComponent<eng::Rigidbody2D>();
  body->SetFreezeRotation(true);
  auto* touching = object->AddComponent<eng::BoxCollider2D>();
  auto* above = object->AddComponent<eng::BoxCollider2D>();
  above->SetOffset({0, 2});
  if (c.touchingOwnFriction) {
    touching->SetSharedMaterial(PhysicsMaterial2D{*c.touchingOwnFriction, 0.0f});
  } else {
    above->SetSharedMaterial(PhysicsMaterial2D{1.0f - c.bodyFriction, 0.0f});
  }
  RunFrames(10);

  body->SetSharedMaterial(PhysicsMaterial2D{c.bodyFriction, 0.0f});
  const eng::BoxCollider2D* inheriting = c.touchingOwnFriction ? above : touching;
  const eng::BoxCollider2D* owning = c.touchingOwnFriction ? touching : above;
  EXPECT_EQ(inheriting->effectiveMaterial().friction, c.bodyFriction);
  EXPECT_EQ(owning->effectiveMaterial().friction, owning->sharedMaterial()->friction);

  body->SetVelocity({kPushSpeed, 0});
  RunFrames(10);
  if (c.slides) {
    EXPECT_NEAR(body->velocity().x, kPushSpeed, 1e-3f);
  } else {
    EXPECT_LT(body->velocity().x, kPushSpeed - 0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BodyMaterial,
    ::testing::Values(MaterialCase{"SlipperyBodyOnAColliderWithoutItsOwn", std::nullopt, kSlippery, true},
                      MaterialCase{"RoughBodyOnAColliderWithoutItsOwn", std::nullopt, kRough, false},
                      MaterialCase{"SlipperyColliderUnderARoughBody", kSlippery, kRough, true},
                      MaterialCase{"RoughColliderUnderASlipperyBody", kRough, kSlippery, false}),
    [](const ::testing::TestParamInfo<MaterialCase>& info) { return std::string(info.param.name); });

class BodyMaterialData : public testsupport::HeadlessTest {};

// In a scene file a collider without "sharedMaterial" has none and takes its body's; clearing its own does too.
TEST_F(BodyMaterialData, AColliderWithoutAMaterialInTheFileTakesTheBodys) {
  auto scene = eng::PrefabAsset::Parse(R"({"objects": [
    {"id": 1, "name": "body", "components": [
      {"type": "Rigidbody2D", "sharedMaterial": {"friction": 0.1, "bounciness": 0.5}},
      {"type": "BoxCollider2D"},
      {"type": "BoxCollider2D", "sharedMaterial": {"friction": 0.9, "bounciness": 0}}]}
  ]})",
                                       "levels/body.json");
  const auto roots = eng::InstantiateRoots(scene->data());
  ASSERT_EQ(roots.size(), 1u);
  const auto colliders = roots[0]->GetComponents<eng::BoxCollider2D>();
  ASSERT_EQ(colliders.size(), 2u);
  RunFrames(1);
  EXPECT_FALSE(colliders[0]->sharedMaterial());
  EXPECT_FLOAT_EQ(colliders[0]->effectiveMaterial().bounciness, 0.5f);
  EXPECT_FLOAT_EQ(colliders[1]->effectiveMaterial().friction, 0.9f);
  colliders[1]->SetSharedMaterial(std::nullopt);
  EXPECT_FLOAT_EQ(colliders[1]->effectiveMaterial().friction, 0.1f);
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
