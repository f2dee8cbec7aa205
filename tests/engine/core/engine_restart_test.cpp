// Engines made one after another in the same storage, as a test run makes them: each starts with clean services,
// whatever the one before changed, and gets its input, physics and drawing.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/keyboard.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/asset_loader.h"
#include "engine/scene/asset_paths.h"
#include "engine/scene/catalog.h"
#include "engine/scene/resources.h"
#include "engine/scene/text_asset.h"
#include "engine/input/input_test_support.h"
#include "temp_folder.h"

namespace {

using eng::Engine;
using eng::Key;
using eng::Vector2;

// Creates the folders first, because an ofstream does not make them. The stream is a temporary
// that closes at the end of its statement, so the text is in the file when this returns. Binary
// mode keeps the bytes as given.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

class EngineRestart : public ::testing::Test {
 protected:
  // One engine's life in `storage`: it checks the clean start, then uses and changes every service. `round`
  // tells the asset files apart.
  void Round(int round) {
    SCOPED_TRACE("engine " + std::to_string(round));
    // Placement new puts each engine at the same address, so state kept by address would not
    // notice that the engine changed. Nothing frees it automatically; the destructor is called by
    // hand at the end of the round.
    Engine* engine = new (storage) Engine;
    EXPECT_EQ(static_cast<void*>(engine), static_cast<void*>(storage));

    // The order matters: the clean state has to be checked before anything is used or changed, and
    // ChangeEverything writes the files and sets the root that ExpectAssets reads.
    ExpectClean();
    ChangeEverything(round);
    ExpectInputDelivered(*engine);
    ExpectPhysicsAndDrawing(*engine);
    ExpectAssets(*engine, round);

    // A load still running when its engine goes: the next engine never completes it.
    pending = eng::AssetLoader::LoadAssetAsync<eng::TextAsset>("note");
    engine->~Engine();
  }

  // The expected values are the starting ones, and many are the counterpart of a line in
  // ChangeEverything. In round 0 they describe a first engine; in round 1 they fail if a change
  // made by engine 0 is still there.
  void ExpectClean() {
    EXPECT_EQ(eng::PhysicsWorld2D::Existing(), nullptr);
    EXPECT_EQ(eng::RenderSystem::Existing(), nullptr);
    EXPECT_EQ(eng::Time::frameCount(), 0);
    EXPECT_EQ(eng::Time::time(), 0.0f);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_EQ(eng::Screen::width(), 1920);
    EXPECT_EQ(eng::LayerMask::NameToLayer("Ground"), -1);
    EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(0, 8));
    EXPECT_EQ(eng::SortingLayers::names(), std::vector<std::string>{"Default"});
    EXPECT_NE(eng::AssetPaths::Root(), folder.path()) << "the asset root is back beside the executable";
    // The round before added a second keyboard, so a device list that carried over would hold more
    // than two.
    EXPECT_EQ(eng::InputSystem::devices().size(), 2u) << "keyboard and mouse only";
    EXPECT_FALSE(eng::Keyboard::current().IsPressed(Key::K));
    EXPECT_TRUE(eng::Physics2D::gravity().ExactlyEquals(Vector2(0, -9.81f)));
    // In round 0 this is a handle that was never given a load. In round 1 it is the load that
    // engine 0 left running.
    EXPECT_FALSE(pending.IsDone()) << "the load the engine before left running never completes";
  }

  void ChangeEverything(int round) {
    eng::Time::SetTimeScale(0.5f);
    eng::Screen::SetSize(800, 600);
    eng::LayerMask::SetLayerName(8, "Ground");
    eng::Physics2D::IgnoreLayerCollision(0, 8);
    eng::SortingLayers::SetOrder({"Back", "Front"});
    eng::InputSystem::AddDevice<eng::Keyboard>();
    // The pieces join into one JSON text; round 1 gives {"assets": {"note": "note1.txt"}}. The
    // file name differs per round, so a catalog kept from the engine before would name the wrong
    // file.
    Write(folder / "catalog.json", R"({"assets": {"note": "note)" + std::to_string(round) + R"(.txt"}})");
    Write(folder / ("note" + std::to_string(round) + ".txt"), "note " + std::to_string(round));
    Write(folder / "Resources/greeting.txt", "hello " + std::to_string(round));
    eng::AssetPaths::SetRoot(folder.path());
  }

  void ExpectInputDelivered(Engine& engine) {
    std::unique_ptr<eng::InputActionAsset> actions = inputtest::GameAsset();
    inputtest::Recorder recorder;
    // Watched before the asset is enabled and the key pressed, so the recorder is in place when
    // the action starts.
    recorder.Watch(*actions->FindAction("Player/Jump", true));
    actions->Enable();
    eng::Keyboard::current().Press(Key::K);
    // The press is followed by one frame, after which the action must have both started and
    // performed.
    engine.Step(0.02f);
    EXPECT_TRUE(eng::Keyboard::current().IsPressed(Key::K));
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"started 1.00", "performed 1.00"}));
  }

  void ExpectPhysicsAndDrawing(Engine& engine) {
    eng::GameObject* ball = eng::GameObject::Create("ball");
    ball->AddComponent<eng::Rigidbody2D>();
    ball->AddComponent<eng::BoxCollider2D>();
    ball->AddComponent<eng::SpriteRenderer>();
    // Taken as a base because the input check has already stepped this engine, so the count is not
    // 0 here.
    const long long framesBefore = eng::Time::frameCount();
    for (int i = 0; i < 5; ++i) engine.Step(0.02f);
    EXPECT_EQ(eng::Time::frameCount(), framesBefore + 5);
    // Only the direction is checked. How far the body falls is left open, as the time scale was
    // changed to 0.5 before.
    EXPECT_LT(ball->transform()->position().y, 0.0f) << "the body falls in this engine's world";
    EXPECT_EQ(eng::PhysicsWorld2D::Current().box2d().GetBodyCount(), 1) << "only this engine's ball";
    EXPECT_EQ(eng::RenderSystem::Current().rendererCount(), 1u);
    // Cast straight down from y = 10 at x = 0, above the ball, which has only fallen and not moved
    // sideways.
    const eng::RaycastHit2D hit = eng::Physics2D::Raycast(Vector2(0, 10), Vector2(0, -1));
    EXPECT_TRUE(hit) << "the ray meets this engine's ball";
  }

  void ExpectAssets(Engine& engine, int round) {
    const std::string expected = "note " + std::to_string(round);
    const eng::TextAsset* resource = eng::Resources::Load<eng::TextAsset>("greeting");
    // A failed ASSERT leaves this helper only, not the calling Round(), so the engine is still
    // destroyed by its explicit destructor call.
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->text(), "hello " + std::to_string(round)) << "resources are read again";
    const std::string* path = eng::Catalog::Current().PathOf("note");
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(*path, "note" + std::to_string(round) + ".txt") << "the catalog is read again";
    auto handle = eng::AssetLoader::LoadAssetAsync<eng::TextAsset>("note");
    // The load is completed by stepping the engine, so the result is read after a frame and not
    // right after the request.
    engine.Step(0.02f);
    ASSERT_NE(handle.Result(), nullptr);
    EXPECT_EQ(handle.Result()->text(), expected);
  }

  // Raw bytes with the size and alignment of an Engine. As a member of the fixture they keep one
  // address for both rounds, and no engine is built or destroyed unless Round() does it.
  alignas(Engine) unsigned char storage[sizeof(Engine)];
  test::TempFolder folder;
  // Belongs to the fixture and not to an engine, so the handle is still there after the engine
  // that started its load has gone.
  eng::AssetHandle<eng::TextAsset> pending;
};

TEST_F(EngineRestart, EachEngineInTheSameStorageStartsCleanAndWorks) {
  Round(0);
  Round(1);
  // Its loader went with the first engine: releasing it now reaches nothing.
  eng::AssetLoader::Release(pending);
  EXPECT_FALSE(pending.IsValid());
}

TEST(NoEngine, ServicesAreNotReachableAndNothingIsMade) {
  // The expectations below hold only while no engine is alive, so the test stops here if one is.
  ASSERT_FALSE(Engine::HasCurrent());
  // The lambdas capture nothing and therefore convert to plain function pointers, which lets the
  // table hold them beside the name shown on failure.
  const std::vector<std::pair<const char*, void (*)()>> uses = {
      {"Time", [] { (void)eng::Time::deltaTime(); }},
      {"Screen", [] { (void)eng::Screen::width(); }},
      {"InputSystem", [] { (void)eng::Keyboard::current(); }},
      {"PhysicsWorld2D", [] { (void)eng::PhysicsWorld2D::Current(); }},
      {"RenderSystem", [] { (void)eng::RenderSystem::Current(); }},
      {"LayerMask", [] { (void)eng::LayerMask::NameToLayer("Default"); }},
      {"LayerCollisionMatrix", [] { (void)eng::Physics2D::GetIgnoreLayerCollision(0, 1); }},
      {"SortingLayers", [] { (void)eng::SortingLayers::names(); }},
      {"AssetPaths", [] { (void)eng::AssetPaths::Root(); }},
      {"AssetLoader", [] { (void)eng::AssetLoader::LoadAssetAsync<eng::TextAsset>("note"); }},
  };
  for (const auto& [name, use] : uses) EXPECT_THROW(use(), std::logic_error) << name;
  // Existing() returns null without an engine where Current() throws, so it can show that the
  // failed uses above made nothing.
  EXPECT_EQ(eng::PhysicsWorld2D::Existing(), nullptr);
  EXPECT_EQ(eng::RenderSystem::Existing(), nullptr);
}

TEST(EngineEnd, AnActionAssetKeptPastItsEngineLetsGoOfItsDevices) {
  // Declared outside the block so that the asset outlives the engine it was enabled under.
  std::unique_ptr<eng::InputActionAsset> actions;
  {
    Engine engine;
    actions = inputtest::GameAsset();
    actions->Enable();
    eng::Keyboard::current().Press(Key::K);
    engine.Step(0.02f);
    // Makes sure the action was active and held by a key before the engine ends; otherwise the
    // Disabled phase found below would prove nothing.
    ASSERT_EQ(actions->FindAction("Player/Jump", true)->phase(), eng::InputActionPhase::Performed);
  }
  eng::InputAction& jump = *actions->FindAction("Player/Jump", true);
  EXPECT_EQ(jump.phase(), eng::InputActionPhase::Disabled);
  EXPECT_EQ(jump.activeControl(), nullptr) << "the keyboard went with the engine";
  actions.reset();  // no engine to unregister from: harmless
}

}  // namespace
