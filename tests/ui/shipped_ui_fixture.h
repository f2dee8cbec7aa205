#pragma once
// A headless engine on a screen (800 x 600 unless the test asks another size) with the shipped start scene loaded
// and the root UI up.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/scene_loader.h"
#include "flow/game_manager.h"
#include "support/headless_fixture.h"
#include "ui/manager/ui_manager.h"

namespace uitest {

class ShippedUITest : public testsupport::HeadlessTest {
 protected:
  explicit ShippedUITest(int width = 800, int height = 600) : width_(width), height_(height) {}

  void SetUp() override {
    HeadlessTest::SetUp();
    eng::Screen::SetSize(width_, height_);
    ASSERT_TRUE(eng::SceneLoader::LoadStartScene());
    // These tests open their screens themselves: the start menu stays closed.
    world().Find("GameManager")->GetComponent<GameManager>()->popUI = false;
    ASSERT_TRUE(RunUntil([] { return GameLib::UIManager::Instance()->IsReady(); }, 100));
  }
  static GameLib::UIManager& ui() { return *GameLib::UIManager::Instance(); }

 private:
  int width_;
  int height_;
};

}  // namespace uitest
