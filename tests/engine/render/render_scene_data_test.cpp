// Cameras and renderers come from scene files with their settings and draw as built in code.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/polygon_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/render_test_scene.h"
#include "engine/render/tilemap_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_asset.h"
#include "support/headless_fixture.h"

namespace {

// The objects here come from parsed JSON; only the polygon's paths are set in code, and no frame
// runs before the draw list is built.
class RenderSceneData : public testsupport::HeadlessTest {};

TEST_F(RenderSceneData, ASceneFileWithACameraAndAGroundShowsTheGround) {
  auto scene = eng::PrefabAsset::Parse(R"({"objects": [
    {"id": 1, "name": "Main Camera", "position": [0, 0, -10], "components": [
      {"type": "Camera", "orthographicSize": 2, "backgroundColor": [0, 0, 0.1, 1], "isMain": true}]},
    {"id": 2, "name": "ground", "position": [-1, -2, 0], "components": [
      {"type": "Tilemap", "cells": [{"x": 0, "y": 0}, {"x": 1, "y": 0}]},
      {"type": "TilemapRenderer", "color": [0.3, 0.3, 0.3, 1], "sortingOrder": -1}]},
    {"id": 3, "name": "runner", "components": [
      {"type": "TrailRenderer", "time": 0.3, "startColor": [1, 0.9, 0.2, 1], "startWidth": 0.2}]},
    {"id": 4, "name": "light", "components": [
      {"type": "PolygonRenderer", "color": [1, 1, 0.5, 0.5], "sortingLayer": "Default", "sortingOrder": 5}]}
  ]})",
                                       "levels/render.json");
  const auto roots = eng::InstantiateRoots(scene->data());
  // Roots come back in the order of the file's objects, and the indices below rely on it: 0
  // camera, 1 ground, 2 runner, 3 light.
  ASSERT_EQ(roots.size(), 4u);
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());

  eng::Camera* camera = eng::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->gameObject(), roots[0]);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 2.0f);
  EXPECT_EQ(camera->backgroundColor, eng::Color(0, 0, 0.1f, 1));
  auto* trail = roots[2]->GetComponent<eng::TrailRenderer>();
  ASSERT_NE(trail, nullptr);
  EXPECT_FLOAT_EQ(trail->time, 0.3f);
  EXPECT_EQ(trail->startColor, eng::Color(1, 0.9f, 0.2f, 1));
  auto* light = roots[3]->GetComponent<eng::PolygonRenderer>();
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->sortingOrder, 5);

  // The file gives the polygon no paths, so without this triangle it would have nothing to draw
  // and the count below would be one short.
  light->SetPaths({{{0, 0}, {1, 0}, {0, 1}}});
  eng::DrawList list;
  eng::RenderSystem::Current().BuildDrawList(list, {100, 100});
  // Two commands for three renderers: no frame has run, so the trail has recorded no points and
  // adds nothing.
  ASSERT_EQ(list.commands().size(), 2u);
  // Sorting order -1 puts the ground before the light at 5; the key's creation value is the
  // renderer's instance id, which shows whose command came first.
  EXPECT_EQ(list.commands()[0].key.creation, roots[1]->GetComponent<eng::TilemapRenderer>()->GetInstanceID());
  // Two cells from (-1, -2) to (1, -1), 25 pixels per unit around the centre.
  const auto ground = render_test::BoxOf(list, list.commands()[0]);
  // An orthographic size of 2 shows 4 units over 100 pixels. World x -1 lands at 50 - 25 = 25, and
  // world y -2 is the view's lower edge, pixel 0, as screen y counts upwards.
  EXPECT_NEAR(ground.minX, 25, 1e-3);
  EXPECT_NEAR(ground.maxX, 75, 1e-3);
  EXPECT_NEAR(ground.minY, 0, 1e-3);
  EXPECT_NEAR(ground.maxY, 25, 1e-3);
}

}  // namespace
