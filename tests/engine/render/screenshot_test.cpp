// Headless frames through SDL's offscreen driver and software renderer, written as PNG into the test's folder and
// read back pixel by pixel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/tilemap.h"
#include "engine/render/offscreen_display.h"
#include "engine/render/polygon_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/render_test_scene.h"
#include "engine/render/tilemap_renderer.h"
#include "support/headless_fixture.h"
#include "support/screenshot_pixels.h"

namespace {

using render_test::MakeCamera;
using render_test::MakeSpriteObject;

using testsupport::Rgb;
using Image = testsupport::ScreenshotPixels;

class ScreenshotTest : public testsupport::HeadlessTest {
 protected:
  Image Shoot(const std::string& name) {
    const std::filesystem::path file = dataFolder() / name;
    EXPECT_TRUE(eng::RenderSystem::Current().SaveScreenshot(file)) << testing::PrintToString(Errors());
    return Image(file);
  }
  // Where a world point lands on screen, through the main camera.
  static eng::Vector3 Pixel(eng::Vector2 world) { return eng::Camera::main()->WorldToScreenPoint(world); }
};

// Ground, a box and a lit polygon over a dark background.
TEST_F(ScreenshotTest, LitPolygonIsBrighterThanWhatSurroundsIt) {
  eng::OffscreenDisplay display(320, 180);
  eng::RenderSystem::Current().SetBackend(&display.backend());
  eng::Camera* camera = MakeCamera({0, 0}, 5);
  camera->backgroundColor = eng::Color(0.05f, 0.05f, 0.08f, 1.0f);

  eng::GameObject* ground = eng::GameObject::Create("ground");
  ground->transform()->SetPosition({-9, -5, 0});
  auto* tiles = ground->AddComponent<eng::Tilemap>();
  for (int x = 0; x < 18; ++x) tiles->SetTile({x, 0}, true);
  ground->AddComponent<eng::TilemapRenderer>()->color = eng::Color(0.35f, 0.35f, 0.4f, 1.0f);

  eng::Sprite crate("crate", {1, 1}, eng::Color(0.55f, 0.35f, 0.2f, 1.0f));
  MakeSpriteObject("box", crate, {-3, -3.5f});

  eng::Material light;
  light.color = eng::Color(1.0f, 0.9f, 0.6f, 0.6f);
  light.blendMode = eng::BlendMode::Additive;
  auto* fan = eng::GameObject::Create("light")->AddComponent<eng::PolygonRenderer>();
  fan->sharedMaterial = &light;
  fan->sortingOrder = 10;
  fan->SetPaths({{{1, -5}, {6, -5}, {6, 3}, {1, 3}}});

  RunFrames(1);
  const Image image = Shoot("lit.png");
  ASSERT_EQ(image.width(), 320);
  ASSERT_EQ(image.height(), 180);

  const Rgb background = image.At(Pixel({-6, 2}));
  const Rgb lit = image.At(Pixel({3.5f, 0}));
  const Rgb unlitGround = image.At(Pixel({-6, -4.5f}));
  const Rgb litGround = image.At(Pixel({3.5f, -4.5f}));
  const Rgb box = image.At(Pixel({-3, -3.5f}));
  EXPECT_EQ(background, (Rgb{13, 13, 20}));
  EXPECT_GT(lit.brightness(), background.brightness() + 200) << lit;
  EXPECT_GT(litGround.brightness(), unlitGround.brightness() + 200) << litGround;
  // Additive: the light adds the same amount to whatever lies under it (alpha blending would add less over the
  // brighter ground).
  EXPECT_NEAR(litGround.r - unlitGround.r, lit.r - background.r, 2);
  EXPECT_NEAR(litGround.g - unlitGround.g, lit.g - background.g, 2);
  EXPECT_NEAR(litGround.b - unlitGround.b, lit.b - background.b, 2);
  EXPECT_EQ(unlitGround, (Rgb{89, 89, 102}));
  EXPECT_EQ(box, (Rgb{140, 89, 51}));
}

// A texture of four quadrants (red, green along the bottom; blue, white along the top) on a 4 x 4 sprite.
TEST_F(ScreenshotTest, FlippedSpritesMirrorTheirPixels) {
  struct Case {
    bool flipX;
    bool flipY;
    Rgb bottomLeft, bottomRight, topLeft, topRight;
  };
  const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};
  const Case cases[] = {{false, false, red, green, blue, white},
                        {true, false, green, red, white, blue},
                        {false, true, blue, white, red, green},
                        {true, true, white, blue, green, red}};
  eng::OffscreenDisplay display(100, 100);
  eng::RenderSystem::Current().SetBackend(&display.backend());
  MakeCamera({0, 0}, 5);
  // Quadrants of 4 x 4 texels: SDL 2.26's software triangle filler samples a texture only a few texels across (5 or
  // fewer, as tried) as a single texel.
  eng::Texture2D texture(8, 8);
  texture.SetFilterMode(eng::FilterMode::Point);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const eng::Color quadrant[2][2] = {{eng::Color::red(), eng::Color::green()}, {eng::Color::blue(), eng::Color::white()}};
      texture.SetPixel(x, y, quadrant[y / 4][x / 4]);
    }
  }
  texture.Apply();
  eng::Sprite picture("picture", {4, 4});
  picture.texture = &texture;
  auto* renderer = MakeSpriteObject("picture", picture, {0, 0});

  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
    renderer->flipX = c.flipX;
    renderer->flipY = c.flipY;
    const Image image = Shoot("flip.png");
    EXPECT_EQ(image.At(Pixel({-1, -1})), c.bottomLeft);
    EXPECT_EQ(image.At(Pixel({1, -1})), c.bottomRight);
    EXPECT_EQ(image.At(Pixel({-1, 1})), c.topLeft);
    EXPECT_EQ(image.At(Pixel({1, 1})), c.topRight);
  }
}

TEST_F(ScreenshotTest, TextureChangesShowOnceApplied) {
  eng::OffscreenDisplay display(100, 100);
  eng::RenderSystem::Current().SetBackend(&display.backend());
  MakeCamera({0, 0}, 5);
  eng::Texture2D texture(1, 1);
  texture.SetPixel(0, 0, eng::Color::red());
  texture.Apply();
  eng::Sprite picture("picture", {4, 4});
  picture.texture = &texture;
  MakeSpriteObject("picture", picture, {0, 0});
  const eng::Vector3 centre = Pixel({0, 0});

  EXPECT_EQ(Shoot("a.png").At(centre), (Rgb{255, 0, 0}));
  texture.SetPixel(0, 0, eng::Color::blue());
  EXPECT_EQ(Shoot("b.png").At(centre), (Rgb{255, 0, 0})) << "not yet published";
  texture.Apply();
  EXPECT_EQ(Shoot("c.png").At(centre), (Rgb{0, 0, 255}));
  EXPECT_EQ(display.backend().uploadedTextureCount(), 1u);
}

TEST_F(ScreenshotTest, TheDrawStageBuildsNothingForTheNullBackendAndTheFrameForARealOne) {
  MakeCamera({0, 0}, 5);
  eng::Sprite square("square");
  MakeSpriteObject("s", square, {0, 0});
  RunFrames(1);
  EXPECT_TRUE(eng::RenderSystem::Current().lastDrawList().commands().empty());

  {
    eng::OffscreenDisplay display(64, 64);
    eng::RenderSystem::Current().SetBackend(&display.backend());
    RunFrames(1);
    EXPECT_EQ(eng::RenderSystem::Current().lastDrawList().commands().size(), 1u);
  }
  EXPECT_TRUE(eng::RenderSystem::Current().backend().isNull()) << "a destroyed backend is let go";
  RunFrames(1);
}

TEST_F(ScreenshotTest, TheNullBackendWritesNoScreenshotAndSaysWhy) {
  MakeCamera({0, 0}, 5);
  const std::filesystem::path file = dataFolder() / "none.png";
  EXPECT_FALSE(eng::RenderSystem::Current().SaveScreenshot(file));
  EXPECT_FALSE(std::filesystem::exists(file));
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("null render backend"), std::string::npos);
}

TEST_F(ScreenshotTest, AnUnwritablePathIsAnErrorNotACrash) {
  eng::OffscreenDisplay display(32, 32);
  eng::RenderSystem::Current().SetBackend(&display.backend());
  MakeCamera({0, 0}, 5);
  EXPECT_FALSE(eng::RenderSystem::Current().SaveScreenshot(dataFolder() / "missing" / "folder" / "x.png"));
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("not written"), std::string::npos);
}

}  // namespace
