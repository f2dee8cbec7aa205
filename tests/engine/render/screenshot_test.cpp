// Headless frames through SDL's offscreen driver and software renderer, written as PNG into the test's folder and
// read back pixel by pixel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

// Each test puts an OffscreenDisplay's backend into the render system, draws through the main
// camera and compares pixels at projected world points.
class ScreenshotTest : public testsupport::HeadlessTest {
 protected:
  // Saves a frame under the test's own data folder and loads it again. A failed save is reported
  // with the engine's logged errors but does not stop here, since a gtest ASSERT cannot be used in
  // a function that returns a value.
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
  // The render system is handed only a pointer to the backend, so the display has to live for as
  // long as frames are to be drawn with it.
  eng::OffscreenDisplay display(320, 180);
  eng::RenderSystem::Current().SetBackend(&display.backend());
  eng::Camera* camera = MakeCamera({0, 0}, 5);
  camera->backgroundColor = eng::Color(0.05f, 0.05f, 0.08f, 1.0f);

  eng::GameObject* ground = eng::GameObject::Create("ground");
  // Size 5 on 180 pixels gives 18 pixels per unit, so the view spans about -8.9 to 8.9 in x.
  // Eighteen tiles from -9 to 9 therefore cover its whole width, as a strip from y -5 to -4.
  ground->transform()->SetPosition({-9, -5, 0});
  auto* tiles = ground->AddComponent<eng::Tilemap>();
  for (int x = 0; x < 18; ++x) tiles->SetTile({x, 0}, true);
  ground->AddComponent<eng::TilemapRenderer>()->color = eng::Color(0.35f, 0.35f, 0.4f, 1.0f);

  eng::Sprite crate("crate", {1, 1}, eng::Color(0.55f, 0.35f, 0.2f, 1.0f));
  MakeSpriteObject("box", crate, {-3, -3.5f});

  eng::Material light;
  // The sums must stay below 255 in every channel: a clipped channel would gain less over the
  // ground than over the background, and the comparison of differences below would fail.
  light.color = eng::Color(1.0f, 0.9f, 0.6f, 0.6f);
  light.blendMode = eng::BlendMode::Additive;
  auto* fan = eng::GameObject::Create("light")->AddComponent<eng::PolygonRenderer>();
  fan->sharedMaterial = &light;
  // The light has to be drawn after the ground, because additive blending adds to what is already
  // in the frame.
  fan->sortingOrder = 10;
  fan->SetPaths({{{1, -5}, {6, -5}, {6, 3}, {1, 3}}});

  RunFrames(1);
  const Image image = Shoot("lit.png");
  ASSERT_EQ(image.width(), 320);
  ASSERT_EQ(image.height(), 180);

  // The light covers x 1 to 6 and y -5 to 3. The points at x 3.5 lie inside it, one over bare
  // background and one over the ground strip; those at x -6 and the box at x -3 lie outside.
  const Rgb background = image.At(Pixel({-6, 2}));
  const Rgb lit = image.At(Pixel({3.5f, 0}));
  const Rgb unlitGround = image.At(Pixel({-6, -4.5f}));
  const Rgb litGround = image.At(Pixel({3.5f, -4.5f}));
  const Rgb box = image.At(Pixel({-3, -3.5f}));
  // Channels are rounded to bytes: 0.05 * 255 = 12.75 gives 13, and 0.08 * 255 = 20.4 gives 20.
  EXPECT_EQ(background, (Rgb{13, 13, 20}));
  EXPECT_GT(lit.brightness(), background.brightness() + 200) << lit;
  EXPECT_GT(litGround.brightness(), unlitGround.brightness() + 200) << litGround;
  // Additive: the light adds the same amount to whatever lies under it (alpha blending would add less over the
  // brighter ground).
  EXPECT_NEAR(litGround.r - unlitGround.r, lit.r - background.r, 2);
  EXPECT_NEAR(litGround.g - unlitGround.g, lit.g - background.g, 2);
  EXPECT_NEAR(litGround.b - unlitGround.b, lit.b - background.b, 2);
  EXPECT_EQ(unlitGround, (Rgb{89, 89, 102}));
  // The box stands clear of the light and shows its plain colour: 0.55 * 255 = 140.25 gives 140,
  // 0.35 gives 89 and 0.2 gives 51.
  EXPECT_EQ(box, (Rgb{140, 89, 51}));
}

// A texture of four quadrants (red, green along the bottom; blue, white along the top) on a 4 x 4 sprite.
TEST_F(ScreenshotTest, FlippedSpritesMirrorTheirPixels) {
  // The expected colours are named by where they appear on screen, not by where they sit in the
  // texture.
  struct Case {
    bool flipX;
    bool flipY;
    Rgb bottomLeft, bottomRight, topLeft, topRight;
  };
  const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};
  // flipX swaps left with right and flipY swaps bottom with top. With flipX alone the bottom row
  // red, green reads green, red.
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
      // Integer division picks the quadrant, rows counted from the bottom: texel (5, 2) gives
      // quadrant[0][1], green.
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
    // Every case writes to the same file, so the image has to be loaded before the next shot
    // replaces it.
    const Image image = Shoot("flip.png");
    // The sprite covers -2 to 2 on both axes, so the points at plus and minus 1 are the quadrants'
    // centres, well away from any edge where colours meet. At 10 pixels per unit (-1, -1) is pixel
    // (40, 40).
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
  // SetPixel alone touches only the texture's own texels; the next shot must still show what was
  // last applied.
  texture.SetPixel(0, 0, eng::Color::blue());
  EXPECT_EQ(Shoot("b.png").At(centre), (Rgb{255, 0, 0})) << "not yet published";
  texture.Apply();
  EXPECT_EQ(Shoot("c.png").At(centre), (Rgb{0, 0, 255}));
  // Three shots and two applied versions still leave a single uploaded texture: a new version
  // replaces the old one for the same Texture2D.
  EXPECT_EQ(display.backend().uploadedTextureCount(), 1u);
}

// A scene reaching far past the camera: a long jagged ground (a large set, drawn in cells), framed blocks, and
// sprites of every kind, some turned, scattered along it.
class WideScene {
 public:
  // Polygons are added before the sprites. The ground gets a stepped top from 160 columns, each
  // 0.5 wide, so it runs from x -40 to 40, with heights repeating every seven columns between -3
  // and -0.6.
  WideScene() {
    bar_.size = {0.3f, 3.0f};
    disc_.shape = eng::SpriteShape::Ellipse;
    eng::PathD top;
    for (int column = 0; column < 160; ++column) {
      const double x = -40.0 + 0.5 * column, height = -3.0 + 0.4 * (column % 7);
      top.push_back({x, height});
      top.push_back({x + 0.5, height});
    }
    eng::PathD outline = {{40, -5}, {40, top.back().y}};
    // The top was collected from left to right, so it is walked backwards here to carry on from
    // the right side; the outline then closes along the bottom and winds anticlockwise.
    outline.insert(outline.end(), top.rbegin(), top.rend());
    outline.push_back({-40, -5});
    // The long thin second path winds clockwise, against the outline, and so cuts a slot out of
    // the ground.
    AddPolygon({outline, {{-30, -4.6}, {-30, -4.3}, {30, -4.3}, {30, -4.6}}}, eng::Color(0.3f, 0.32f, 0.4f, 1));
    for (const double x : {-24.0, -8.0, 4.9, 16.0, 32.0}) {
      // The inner square is wound against the outer one, which leaves a frame with a one-unit
      // opening.
      AddPolygon({{{x - 1, 1}, {x + 1, 1}, {x + 1, 3}, {x - 1, 3}}, {{x - 0.5, 1.5}, {x - 0.5, 2.5}, {x + 0.5, 2.5}, {x + 0.5, 1.5}}},
                 eng::Color(0.7f, 0.5f, 0.3f, 1));
    }
    eng::Sprite* kinds[] = {&box_, &disc_, &bar_};
    for (int i = 0; i < 60; ++i) {
      // The kind changes with i % 3 and the turning with i % 2, so each kind appears both upright
      // and turned. Positions run from x -30 to about 30.8, in five repeating heights.
      auto* renderer = MakeSpriteObject("s", *kinds[i % 3], {-30.0f + 1.03f * static_cast<float>(i), -1.0f + 0.9f * static_cast<float>(i % 5)});
      if (i % 2 == 0) renderer->transform()->SetEulerAngles({0, 0, 17.0f * static_cast<float>(i)});
      // With an alpha of 0.8 whatever lies beneath shows through, so a sprite missing or drawn in
      // another order can change pixels even where others cover it.
      renderer->color = eng::Color(0.2f + 0.013f * static_cast<float>(i), 0.8f, 0.5f, 0.8f);
      renderer->sortingOrder = 1;
      renderers_.push_back(renderer);
    }
  }

  // The frame through `view` with every renderer's everything in it: nothing left out.
  eng::DrawList Everything(const eng::CameraView& view) const {
    // This list is given no camera, and AddTo drops things only against a camera's view, so
    // everything goes in.
    eng::DrawList list;
    for (eng::Renderer* renderer : renderers_) renderer->AddTo(list);
    list.Sort();
    // AddTo leaves the vertices in world units, while the backend expects screen pixels, so they
    // are mapped here.
    for (eng::DrawVertex& vertex : list.vertices()) vertex.position = view.WorldToScreen(vertex.position);
    return list;
  }

 private:
  void AddPolygon(const eng::PathsD& paths, eng::Color color) {
    auto* renderer = eng::GameObject::Create("polygon")->AddComponent<eng::PolygonRenderer>();
    renderer->SetPaths(paths);
    renderer->color = color;
    renderers_.push_back(renderer);
  }

  // The renderers point at these sprites, so the scene object must outlive the frames drawn from
  // it.
  eng::Sprite box_{"box", {1.2f, 0.8f}};
  eng::Sprite disc_{"disc", {1.0f, 1.4f}};
  eng::Sprite bar_{"bar"};
  std::vector<eng::Renderer*> renderers_;
};

// Leaving out what the camera cannot see changes no pixel, wherever the camera stands and however far it sees.
TEST_F(ScreenshotTest, AFrameLeavingOutWhatTheCameraCannotSeeHasTheSamePixelsAsOneWithEverything) {
  struct Case {
    const char* where;
    eng::Vector2 position;
    float size;
  };
  // At 160 x 90 the half width seen is size * 16 / 9. The last case sees x from about 36.2 to
  // 46.8, so the ground's end at 40 is in view with emptiness beyond it.
  const Case cases[] = {{"at the origin", {0, 0}, 5},
                        {"between grid lines", {3.7f, 1.3f}, 5},
                        {"a pixel or two past grid lines", {3.28f, -1.83f}, 5},
                        {"near the left end", {-31.3f, 0.4f}, 4},
                        {"close on a cell corner", {8.02f, -1.97f}, 1.5f},
                        {"past the right end", {41.5f, 0}, 3}};
  eng::OffscreenDisplay display(160, 90);
  eng::RenderSystem::Current().SetBackend(&display.backend());
  eng::Camera* camera = MakeCamera({0, 0}, 5);
  WideScene scene;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    camera->transform()->SetPosition(eng::Vector3(c.position, -10.0f));
    camera->orthographicSize = c.size;
    const Image culled = Shoot("culled.png");
    const eng::DrawList everything = scene.Everything(camera->View({160, 90}));
    // Makes sure that something was really left out, as the pixel comparison would prove nothing
    // otherwise. It needs the list of the shot just taken, which the direct Draw below bypasses.
    EXPECT_LT(eng::RenderSystem::Current().lastDrawList().triangleCount(), everything.triangleCount());
    // The full list goes straight to the backend, with the same background, so that the two frames
    // differ in nothing but what was left out.
    display.backend().Draw(everything, camera->backgroundColor);
    ASSERT_TRUE(display.backend().SaveScreenshot(dataFolder() / "everything.png"));
    const Image whole(dataFolder() / "everything.png");
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y) {
      // Differences are counted and checked once, as a check per pixel could report up to 14400
      // failures for a single case.
      for (int x = 0; x < whole.width(); ++x) differing += culled.At(x, y) == whole.At(x, y) ? 0 : 1;
    }
    EXPECT_EQ(differing, 0);
  }
}

TEST_F(ScreenshotTest, TheDrawStageBuildsNothingForTheNullBackendAndTheFrameForARealOne) {
  MakeCamera({0, 0}, 5);
  eng::Sprite square("square");
  MakeSpriteObject("s", square, {0, 0});
  RunFrames(1);
  EXPECT_TRUE(eng::RenderSystem::Current().lastDrawList().commands().empty());

  {
    // The inner scope destroys the display while its backend is still the current one; the checks
    // after the brace depend on that.
    eng::OffscreenDisplay display(64, 64);
    eng::RenderSystem::Current().SetBackend(&display.backend());
    RunFrames(1);
    EXPECT_EQ(eng::RenderSystem::Current().lastDrawList().commands().size(), 1u);
  }
  EXPECT_TRUE(eng::RenderSystem::Current().backend().isNull()) << "a destroyed backend is let go";
  // Another frame shows that drawing goes on with the null backend after the real one is gone.
  RunFrames(1);
}

TEST_F(ScreenshotTest, TheNullBackendWritesNoScreenshotAndSaysWhy) {
  MakeCamera({0, 0}, 5);
  const std::filesystem::path file = dataFolder() / "none.png";
  // No display has been set, so the fixture's null backend is in use; the call must report failure
  // through its result, one logged error and no file.
  EXPECT_FALSE(eng::RenderSystem::Current().SaveScreenshot(file));
  EXPECT_FALSE(std::filesystem::exists(file));
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("null render backend"), std::string::npos);
}

TEST_F(ScreenshotTest, AnUnwritablePathIsAnErrorNotACrash) {
  eng::OffscreenDisplay display(32, 32);
  eng::RenderSystem::Current().SetBackend(&display.backend());
  MakeCamera({0, 0}, 5);
  // Neither folder exists and neither is created, so the frame can be drawn but the file cannot be
  // opened for writing.
  EXPECT_FALSE(eng::RenderSystem::Current().SaveScreenshot(dataFolder() / "missing" / "folder" / "x.png"));
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("not written"), std::string::npos);
}

}  // namespace
