// The frame's draw list: what is listed, in which order, and where the main camera puts it on screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/tilemap.h"
#include "engine/render/render_system.h"
#include "engine/render/render_test_scene.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/tilemap_renderer.h"
#include "support/headless_fixture.h"

namespace {

using render_test::BoxOf;
using render_test::MakeCamera;
using render_test::MakeSpriteObject;

// Each case sets up a live scene, builds a frame from it and checks the resulting list. Errors(),
// inherited from the fixture, holds what was logged meanwhile, so a case can also demand silence
// or exactly one report.
class DrawListTest : public testsupport::HeadlessTest {
 protected:
  // With a camera of size 5 the default viewport shows 10 units over 100 pixels, so a world point
  // (x, y) lands at (50 + 10x, 50 + 10y), with y growing upwards.
  static eng::DrawList Build(eng::PixelSize viewport = {100, 100}) { return render_test::BuildFrame(viewport); }
  // Reads the creation part of each sort key, which the cases compare with the renderers'
  // GetInstanceID() to tell who was drawn when.
  std::vector<std::uint64_t> Order(const eng::DrawList& list) {
    std::vector<std::uint64_t> ids;
    for (const auto& command : list.commands()) ids.push_back(command.key.creation);
    return ids;
  }

  // Lives as long as the fixture, because a renderer whose sprite has been destroyed draws
  // nothing. At 10 pixels per unit it covers 10 x 10 pixels.
  eng::Sprite square{"square", {1.0f, 1.0f}};
};

TEST_F(DrawListTest, OrderIsSortingLayerThenOrderInLayerThenCreation) {
  eng::SortingLayers::SetOrder({"Back", "Default", "Front"});
  MakeCamera({0, 0}, 5);
  struct Placed {
    const char* layer;
    int order;
  };
  // Created in this order; drawn back to front as listed in `expected`.
  const std::vector<Placed> placed = {{"Front", -5}, {"Default", 10}, {"Default", 10}, {"Back", 100}, {"Default", 3}};
  std::vector<std::uint64_t> ids;
  for (const Placed& p : placed) {
    auto* renderer = MakeSpriteObject("s", square, {0, 0});
    // Layer and order are set after the renderer exists, so the key must come from their values at
    // build time, not at creation.
    renderer->sortingLayer = p.layer;
    renderer->sortingOrder = p.order;
    ids.push_back(renderer->GetInstanceID());
  }
  // Back wins with order 100 and Front comes last with -5, since the layer is compared before the
  // order. Within Default, 3 precedes 10, and the two tens keep their creation order.
  const std::vector<std::uint64_t> expected = {ids[3], ids[4], ids[1], ids[2], ids[0]};
  EXPECT_EQ(Order(Build()), expected);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(DrawListTest, AnUndefinedSortingLayerIsReportedOnceAndDrawsAsDefault) {
  eng::SortingLayers::SetOrder({"Back", "Default"});
  MakeCamera({0, 0}, 5);
  auto* stray = MakeSpriteObject("stray", square, {0, 0});
  stray->sortingLayer = "Nowhere";
  auto* back = MakeSpriteObject("back", square, {0, 0});
  back->sortingLayer = "Back";
  // The first frame's list is dropped; it is built so that the second has a chance to log the same
  // layer again, which the error count below would show.
  Build();
  const eng::DrawList list = Build();
  // The stray was created first, so coming second shows that its unknown layer sorts as Default,
  // after Back.
  EXPECT_EQ(Order(list), (std::vector<std::uint64_t>{back->GetInstanceID(), stray->GetInstanceID()}));
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("'Nowhere'"), std::string::npos);
}

// Sprite of 2 x 1 at (3, 4) turned 90 degrees about z; camera at the origin, 10 pixels per unit on 100 x 100.
// The corner with texture coordinate (0, 0) shows where the image's bottom-left went.
TEST_F(DrawListTest, SpriteQuadFollowsRotationAndMirrorsWithFlips) {
  struct Case {
    bool flipX;
    bool flipY;
    eng::Vector2 bottomLeftTexel;
  };
  // With no flip, the local corner (-1, -0.5) turns to (0.5, -1), moves to (3.5, 3) and shows at
  // (85, 80). With flipX, the corner (1, -0.5) turns to (0.5, 1), moves to (3.5, 5) and shows at
  // (85, 100). The flip therefore applies before the rotation, along the sprite's own axes.
  const Case cases[] = {
      {false, false, {85, 80}}, {true, false, {85, 100}}, {false, true, {75, 80}}, {true, true, {75, 100}}};
  MakeCamera({0, 0}, 5);
  eng::Sprite bar("bar", {2.0f, 1.0f});
  auto* renderer = MakeSpriteObject("bar", bar, {3, 4});
  renderer->transform()->SetEulerAngles({0, 0, 90});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
    renderer->flipX = c.flipX;
    renderer->flipY = c.flipY;
    const eng::DrawList list = Build();
    ASSERT_EQ(list.commands().size(), 1u);
    const auto box = BoxOf(list, list.commands()[0]);
    // The box is the same for all four cases, as flipping mirrors the sprite about its centre: x
    // from 2.5 to 3.5 and y from 3 to 5, the 2 x 1 sprite standing upright. Only the texture
    // corner below tells the flips apart.
    EXPECT_NEAR(box.minX, 75, 1e-3);
    EXPECT_NEAR(box.maxX, 85, 1e-3);
    EXPECT_NEAR(box.minY, 80, 1e-3);
    EXPECT_NEAR(box.maxY, 100, 1e-3);
    const auto corner = std::find_if(list.vertices().begin(), list.vertices().end(),
                                     [](const eng::DrawVertex& v) { return v.uv == eng::Vector2(0, 0); });
    ASSERT_NE(corner, list.vertices().end());
    EXPECT_NEAR(corner->position.x, c.bottomLeftTexel.x, 1e-3);
    EXPECT_NEAR(corner->position.y, c.bottomLeftTexel.y, 1e-3);
  }
}

// Renderers keep their placement between frames; whatever moves in the hierarchy above them since must show.
TEST_F(DrawListTest, ASpriteFollowsEveryChangeAboveItBetweenFrames) {
  MakeCamera({0, 0}, 5);
  eng::GameObject* outer = eng::GameObject::Create("outer");
  eng::GameObject* inner = eng::GameObject::Create("inner");
  // Passing false keeps the child's local values instead of its world placement; the last step
  // below depends on this.
  inner->transform()->SetParent(outer->transform(), false);
  auto* renderer = MakeSpriteObject("square", square, {0, 0});
  renderer->transform()->SetParent(inner->transform(), false);
  eng::GameObject* other = eng::GameObject::Create("other");
  other->transform()->SetPosition({-3, 0, 0});
  struct Step {
    const char* what;
    std::function<void()> change;
    render_test::ScreenBox expected;
  };
  // The steps build on one another, so their order matters. At "own move" the local (1, 0) is
  // doubled by inner to (2, 0), turned by outer to (0, 2) and shifted by (2, 1) to (2, 3), centre
  // pixel (70, 80). Reparenting then drops outer's turn and shift but keeps inner's scale: (2, 0)
  // plus (-3, 0) gives (-1, 0), centre (40, 50), still 20 pixels wide.
  const Step steps[] = {
      {"as built", [] {}, {45, 45, 55, 55}},
      {"drawn again", [] {}, {45, 45, 55, 55}},
      {"outer moved", [&] { outer->transform()->SetPosition({2, 1, 0}); }, {65, 55, 75, 65}},
      {"inner scaled", [&] { inner->transform()->SetLocalScale({2, 1, 1}); }, {60, 55, 80, 65}},
      {"outer turned", [&] { outer->transform()->SetEulerAngles({0, 0, 90}); }, {65, 50, 75, 70}},
      {"own move", [&] { renderer->transform()->SetLocalPosition({1, 0, 0}); }, {65, 70, 75, 90}},
      {"inner reparented", [&] { inner->transform()->SetParent(other->transform(), false); }, {30, 45, 50, 55}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    const eng::DrawList list = Build();
    ASSERT_EQ(list.commands().size(), 1u);
    const auto box = BoxOf(list, list.commands()[0]);
    EXPECT_NEAR(box.minX, step.expected.minX, 1e-3);
    EXPECT_NEAR(box.minY, step.expected.minY, 1e-3);
    EXPECT_NEAR(box.maxX, step.expected.maxX, 1e-3);
    EXPECT_NEAR(box.maxY, step.expected.maxY, 1e-3);
  }
}

TEST_F(DrawListTest, ColourIsRendererTimesSpriteTimesMaterialAndTheMaterialSetsTheBlend) {
  MakeCamera({0, 0}, 5);
  // Sprite, material and renderer each halve a different colour channel, so a factor left out or
  // applied twice shows up in the product. The material also halves alpha.
  eng::Sprite tinted("tinted", {1, 1}, eng::Color(1.0f, 0.5f, 1.0f, 1.0f));
  eng::Material glow;
  glow.color = eng::Color(1.0f, 1.0f, 0.5f, 0.5f);
  glow.blendMode = eng::BlendMode::Additive;
  auto* renderer = MakeSpriteObject("s", tinted, {0, 0});
  renderer->color = eng::Color(0.5f, 1.0f, 1.0f, 1.0f);
  renderer->sharedMaterial = &glow;

  eng::DrawList list = Build();
  ASSERT_EQ(list.commands().size(), 1u);
  EXPECT_EQ(list.commands()[0].blend, eng::BlendMode::Additive);
  for (const auto& v : list.vertices()) EXPECT_EQ(v.color, eng::Color(0.5f, 0.5f, 0.5f, 0.5f));

  // Without a material its factor drops out, so blue and alpha return to 1, and the blend falls
  // back to Alpha.
  renderer->sharedMaterial = nullptr;
  list = Build();
  EXPECT_EQ(list.commands()[0].blend, eng::BlendMode::Alpha);
  EXPECT_EQ(list.vertices()[0].color, eng::Color(0.5f, 0.5f, 1.0f, 1.0f));
}

TEST_F(DrawListTest, EllipseSpriteStaysInsideItsSizeAndReachesItsEdges) {
  MakeCamera({0, 0}, 5);
  eng::Sprite disc("disc", {4.0f, 2.0f});
  disc.shape = eng::SpriteShape::Ellipse;
  MakeSpriteObject("disc", disc, {0, 0});
  const eng::DrawList list = Build();
  ASSERT_EQ(list.commands().size(), 1u);
  const auto box = BoxOf(list, list.commands()[0]);
  // Half axes of 2 and 1 units are 20 and 10 pixels around (50, 50). Reaching all four limits
  // needs vertices at the ends of both axes.
  EXPECT_NEAR(box.minX, 30, 1e-3);
  EXPECT_NEAR(box.maxX, 70, 1e-3);
  EXPECT_NEAR(box.minY, 40, 1e-3);
  EXPECT_NEAR(box.maxY, 60, 1e-3);
  for (const auto& v : list.vertices()) {
    // Scales the ellipse to a unit circle. A plain quad would pass the box check above but fail
    // here, as its corner (70, 60) gives 1 + 1 = 2.
    const float x = (v.position.x - 50) / 20, y = (v.position.y - 50) / 10;
    EXPECT_LE(x * x + y * y, 1.0f + 1e-4f);
  }
}

// Resizing the viewport keeps the camera's height in world units: pixels per unit follow the height alone.
TEST_F(DrawListTest, CameraMapsItsHeightToTheViewportWhateverTheWidth) {
  struct Case {
    eng::PixelSize viewport;
    float minX, maxX, minY, maxY;
  };
  // A unit square at (2, 1) seen from a camera at (1, 1) of size 2 (4 units high).
  const Case cases[] = {{{100, 100}, 62.5f, 87.5f, 37.5f, 62.5f},
                        {{300, 100}, 162.5f, 187.5f, 37.5f, 62.5f},
                        {{100, 200}, 75.0f, 125.0f, 75.0f, 125.0f}};
  // At 100 pixels high, 4 units give 25 pixels each, so the square's centre, one unit right of the
  // camera, is at 50 + 25 = 75 and spans 62.5 to 87.5. A width of 300 merely moves the middle to
  // 150. A height of 200 doubles the scale to 50, giving 75 to 125.
  eng::Camera* camera = MakeCamera({1, 1}, 2);
  MakeSpriteObject("s", square, {2, 1});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.viewport.width << "x" << c.viewport.height);
    const eng::DrawList list = Build(c.viewport);
    ASSERT_EQ(list.commands().size(), 1u);
    const auto box = BoxOf(list, list.commands()[0]);
    EXPECT_NEAR(box.minX, c.minX, 1e-3);
    EXPECT_NEAR(box.maxX, c.maxX, 1e-3);
    EXPECT_NEAR(box.minY, c.minY, 1e-3);
    EXPECT_NEAR(box.maxY, c.maxY, 1e-3);
    const eng::CameraView view = camera->View(c.viewport);
    // The two mappings must undo each other for every viewport. The point is off the camera's
    // centre on both axes, so scale and offset both take part.
    const eng::Vector2 back = view.ScreenToWorld(view.WorldToScreen({2.5f, 0.5f}));
    EXPECT_NEAR(back.x, 2.5f, 1e-5);
    EXPECT_NEAR(back.y, 0.5f, 1e-5);
  }
}

TEST_F(DrawListTest, MainCameraIsTheFirstEnabledOneUnlessAnotherIsMarkedMain) {
  EXPECT_EQ(eng::RenderSystem::Current().mainCamera(), nullptr);
  MakeSpriteObject("s", square, {0, 0});
  EXPECT_TRUE(Build().commands().empty()) << "nothing is seen without a camera";

  eng::Camera* first = MakeCamera({0, 0}, 5, "first");
  eng::Camera* second = MakeCamera({0, 0}, 5, "second");
  EXPECT_EQ(eng::Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(eng::Camera::main(), second);
  first->SetEnabled(true);
  EXPECT_EQ(eng::Camera::main(), first) << "creation order, not the order of enabling";
  second->isMain = true;
  EXPECT_EQ(eng::Camera::main(), second);
  // The mark on second is still set, but a camera on an inactive object is passed over, and the
  // choice returns to first.
  second->gameObject()->SetActive(false);
  EXPECT_EQ(eng::Camera::main(), first);
  EXPECT_EQ(Build().commands().size(), 1u);
}

TEST_F(DrawListTest, ACameraWithoutPositiveSizeShowsNothingAndSaysSoOnce) {
  // Size 0 means a view zero units high, for which no scale exists. The frame must come out empty
  // rather than with unusable positions, and the second build must not repeat the report.
  eng::Camera* camera = MakeCamera({0, 0}, 0);
  camera->SetName("flat");
  MakeSpriteObject("s", square, {0, 0});
  EXPECT_TRUE(Build().commands().empty());
  EXPECT_TRUE(Build().commands().empty());
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("'flat'"), std::string::npos);
}

TEST_F(DrawListTest, OnlyEnabledRenderersOfActiveObjectsWithLiveSpritesAreDrawn) {
  MakeCamera({0, 0}, 5);
  // Held by pointer so that it can be destroyed midway while the renderer still refers to it.
  auto sprite = std::make_unique<eng::Sprite>("temporary");
  auto* renderer = MakeSpriteObject("s", *sprite, {0, 0});
  EXPECT_EQ(Build().commands().size(), 1u);
  renderer->SetEnabled(false);
  EXPECT_TRUE(Build().commands().empty());
  renderer->SetEnabled(true);
  // The renderer itself is enabled again by now, so the empty frame is due to its object alone.
  renderer->gameObject()->SetActive(false);
  EXPECT_TRUE(Build().commands().empty());
  renderer->gameObject()->SetActive(true);
  EXPECT_EQ(Build().commands().size(), 1u);
  sprite.reset();
  EXPECT_TRUE(Build().commands().empty());
  // The renderer must leave the system at once, with no frame in between.
  eng::DestroyImmediate(renderer->gameObject());
  EXPECT_EQ(eng::RenderSystem::Current().rendererCount(), 0u);
}

// A renderer whose drawing fails, as a subclass reading an unset reference would.
class BrokenRenderer : public eng::Renderer {
 public:
  template <class V>
  void Visit(V&) {}
  // Throws before beginning a command, so this renderer contributes nothing to the list.
  void AddTo(eng::DrawList&) override { throw eng::MissingReferenceError("nothing to draw from"); }
};

TEST_F(DrawListTest, ARendererThatThrowsIsLoggedAndTheOthersAreStillDrawn) {
  MakeCamera({0, 0}, 5);
  MakeSpriteObject("before", square, {0, 0});
  // Created between the two squares, so a frame that stopped at the exception would hold one
  // command instead of two.
  eng::GameObject::Create("broken")->AddComponent<BrokenRenderer>();
  MakeSpriteObject("after", square, {0, 0});
  EXPECT_EQ(Build().commands().size(), 2u);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0], "nothing to draw from");
}

TEST_F(DrawListTest, TilemapRendererDrawsEveryCellWhereTheTilemapPutsIt) {
  MakeCamera({0, 0}, 5);
  eng::GameObject* ground = eng::GameObject::Create("ground");
  ground->transform()->SetPosition({-1, -2, 0});
  auto* tilemap = ground->AddComponent<eng::Tilemap>();
  tilemap->SetCellSize({0.5f, 0.5f});
  // Cell (x, 0) starts x * 0.5 units right of the object's position, so the three cells form one
  // row.
  for (int x = 0; x < 3; ++x) tilemap->SetTile({x, 0}, true);
  ground->AddComponent<eng::TilemapRenderer>()->color = eng::Color::gray();

  const eng::DrawList list = Build();
  ASSERT_EQ(list.commands().size(), 1u);
  // Two triangles for each of three cells, all in a single command.
  EXPECT_EQ(list.triangleCount(), 6u);
  const auto box = BoxOf(list, list.commands()[0]);
  EXPECT_NEAR(box.minX, 40, 1e-3);  // x from -1 to 0.5
  EXPECT_NEAR(box.maxX, 55, 1e-3);
  EXPECT_NEAR(box.minY, 30, 1e-3);  // y from -2 to -1.5
  EXPECT_NEAR(box.maxY, 35, 1e-3);
  for (const auto& v : list.vertices()) EXPECT_EQ(v.color, eng::Color::gray());

  // Removing the middle cell must show in the next frame without touching the renderer, and leaves
  // two cells of two triangles.
  tilemap->SetTile({1, 0}, false);
  EXPECT_EQ(Build().triangleCount(), 4u);
}

// A run of triangles goes in after what the command already has, each triangle with three vertices of its own.
TEST(DrawListTriangles, ARunOfTrianglesFollowsWhatTheCommandHasInOneColour) {
  eng::DrawList list;
  const eng::Triangle run[] = {{{0, 0}, {1, 0}, {0, 1}}, {{2, 2}, {3, 2}, {2, 3}}};
  EXPECT_THROW(list.AddTriangles(run, eng::Color::red()), std::logic_error) << "no command begun";

  list.Begin({}, eng::BlendMode::Alpha);
  const std::uint32_t a = list.AddVertex({{5, 5}, eng::Color::white(), {0.5f, 0.5f}});
  // A triangle of one repeated vertex gives the command three indices and one vertex beforehand,
  // so the run has to start at index 3 and number its vertices from 1.
  list.AddTriangle(a, a, a);
  list.AddTriangles(run, eng::Color::red());
  // An empty run is allowed and changes none of the counts below.
  list.AddTriangles({}, eng::Color::red());
  ASSERT_EQ(list.commands().size(), 1u);
  EXPECT_EQ(list.commands()[0].indexCount, 9u);
  ASSERT_EQ(list.triangleCount(), 3u);
  for (std::size_t i = 0; i < 2; ++i) {
    const eng::Vector2 corners[] = {run[i].a, run[i].b, run[i].c};
    for (std::size_t k = 0; k < 3; ++k) {
      // The i + 1 skips the triangle already there: corner 1 of the second run triangle is index 3
      // * 2 + 1 = 7.
      const eng::DrawVertex& vertex = list.vertices()[list.indices()[3 * (i + 1) + k]];
      EXPECT_EQ(vertex.position, corners[k]) << "triangle " << i << " corner " << k;
      EXPECT_EQ(vertex.color, eng::Color::red());
      EXPECT_EQ(vertex.uv, eng::Vector2(0, 0));
    }
  }
  // One vertex from before plus two times three from the run.
  EXPECT_EQ(list.vertices().size(), 7u) << "none shared";
}

}  // namespace
