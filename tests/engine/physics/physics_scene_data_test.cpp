/*
 * Parses a two-object scene from JSON text, instantiates it, checks that the settings reached the
 * components, then runs frames until the box rests on the composite floor.
 */
#include <gtest/gtest.h>

#include "engine/physics/composite_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/tilemap.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_asset.h"
#include "support/headless_fixture.h"

namespace {

class PhysicsSceneData : public testsupport::HeadlessTest {};

// Physics components come from scene files with their settings and behave as built in code.
TEST_F(PhysicsSceneData, ABoxFromASceneFileLandsOnATileFloor) {
  auto scene = eng::PrefabAsset::Parse(R"({"objects": [
    {"id": 1, "name": "floor", "components": [
      {"type": "Tilemap", "cells": [{"x": -2, "y": -1}, {"x": -1, "y": -1}, {"x": 0, "y": -1}, {"x": 1, "y": -1}]},
      {"type": "TilemapCollider2D", "usedByComposite": true},
      {"type": "CompositeCollider2D", "sharedMaterial": {"friction": 0.8, "bounciness": 0}}]},
    {"id": 2, "name": "box", "position": [0, 2, 0], "components": [
      {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 2, "freezeRotation": true},
      {"type": "BoxCollider2D", "size": [0.5, 0.5]}]}
  ]})",
                                       "levels/test.json");
  // The checks below rely on the roots keeping the file's order: floor at 0, box at 1.
  const auto roots = eng::InstantiateRoots(scene->data());
  ASSERT_EQ(roots.size(), 2u);
  auto* body = roots[1]->GetComponent<eng::Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->gravityScale(), 2.0f);
  EXPECT_TRUE(body->freezeRotation());
  // The four cells sit side by side in one row, so they merge into a single outline.
  EXPECT_EQ(roots[0]->GetComponent<eng::CompositeCollider2D>()->pathCount(), 1);

  RunFrames(150);
  // Half the box's height of 0.5 above the floor gives 0.25.
  EXPECT_NEAR(body->position().y, 0.25f, 0.02f) << "resting on the floor's top at y = 0";
  eng::ContactPoint2D contacts[30];
  const int count = body->GetContacts(contacts, 30);
  // Fatal on failure, because contacts[0] is filled only when at least one contact is returned.
  ASSERT_GT(count, 0);
  EXPECT_NEAR(contacts[0].normal.y, 1.0f, 1e-3f);
}

}  // namespace
