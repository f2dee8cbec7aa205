/*
 * Builds the small world in which the UI tests run: probe screens, a root canvas and a fade
 * overlay, written as assets together with the table and catalog that lead to them. SetUp writes
 * the probe screens and fills the address and catalog maps; BringUp turns the maps into files,
 * then loads the tables module and the UI module. A test's changes to the maps or to fadeDuration
 * therefore count only between those two calls. The wait helpers run engine frames, and hooks and
 * events meet in one global trace that SetUp empties.
 */
#include "ui/ui_test_support.h"

#include <nlohmann/json.hpp>

#include "core/event/event_manager.h"
#include "core/singleton/singleton_mono.h"
#include "data/config/tables_module.h"
#include "engine/core/routine_handle.h"
#include "engine/core/type_names.h"
#include "engine/render/camera.h"
#include "engine/scene/component_registry.h"
#include "ui/fade/fade_manager.h"
#include "ui/manager/ui_event.h"

namespace uitest {
namespace {

// Each probe asset is named after its type and carries the given screen component.
std::string ScreenAsset(UIType type, const std::string& component) {
  // The enum's name serves as both object name and uiType. The probes note hooks under the object
  // name, which is why traces read "EndUI loaded".
  const std::string name = eng::EnumName(type);
  return nlohmann::json{{"name", name}, {"components", {{{"type", component}, {"uiType", name}}}}}.dump();
}

// The layers stretch over the whole canvas.
constexpr const char* kRootCanvas = R"({
  "id": 1, "name": "UIRoot",
  "children": [{
    "id": 2, "name": "Canvas",
    "components": [{"type": "Canvas"},
                   {"type": "UICanvas", "canvas": "#2", "mainParent": "#3", "freeParent": "#4", "cacheParent": "#5"}],
    "children": [
      {"id": 3, "name": "MainParent", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]},
      {"id": 4, "name": "FreeParent", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]},
      {"id": 5, "name": "CacheParent", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]}
    ]
  }]
})";

}  // namespace

// These strings are what the "type" fields of the probe assets refer to, so they must match the
// list in SetUp and assets written by single tests. The names have to be known before such an
// asset is loaded.
void RegisterProbeTypes() {
  eng::ComponentRegistry::Register<ProbeScreen>("UITestProbeScreen");
  eng::ComponentRegistry::Register<ProbeMainScreen>("UITestProbeMainScreen");
  eng::ComponentRegistry::Register<SlowScreen>("UITestSlowScreen");
  eng::ComponentRegistry::Register<NotedControllerScreen>("UITestNotedControllerScreen");
  eng::ComponentRegistry::Register<ProviderScreen>("UITestProviderScreen");
}

void UITest::SetUp() {
  AssetTest::SetUp();
  RegisterProbeTypes();
  // The trace is one global for the whole test program, so entries of an earlier test would
  // otherwise still be in it.
  trace.clear();
  const std::vector<std::pair<UIType, std::string>> components = {
      {UIType::ChoiceUI, "UITestProbeScreen"},         {UIType::StartMenuUI, "UITestProbeMainScreen"},
      {UIType::HallUI, "UITestProbeMainScreen"},       {UIType::GamingUI, "UITestProbeScreen"},
      {UIType::LevelResultUI, "UITestSlowScreen"},     {UIType::EndUI, "UITestNotedControllerScreen"},
      {UIType::EndUIEarly, "UITestProviderScreen"},
  };
  for (const auto& [type, component] : components) {
    const std::string address = "test/" + eng::EnumName(type);
    WriteAsset(address + ".json", ScreenAsset(type, component));
    screenAddresses[type] = address;
    catalog[address] = address + ".json";
  }
  // Only the address is set here. The overlay's file is written in WriteUIAssets, because it
  // contains fadeDuration, which a test may still change.
  screenAddresses[UIType::FadeUI] = "test/FadeUI";
  catalog["test/FadeUI"] = "test/FadeUI.json";
  // The manager's own path constant is the catalog key, so its request for the root canvas ends at
  // the file written below.
  catalog[std::string(GameLib::UIManager::uicanvasPath)] = "ui/UICanvas.json";
  WriteAsset("ui/UICanvas.json", kRootCanvas);

  camera = eng::GameObject::Create("Main Camera");
  camera->AddComponent<eng::Camera>()->isMain = true;
}

void UITest::WriteUIAssets() {
  // The overlay's tween moves its own object: the fade states need no image to draw.
  const nlohmann::json overlay = {
      {"id", 1},
      {"name", "FadeUI"},
      {"components",
       {{{"type", "FadeEffectUI"}, {"uiType", "FadeUI"}, {"fadeAnim", "#1:TweenAnimation"}},
        {{"type", "TweenAnimation"},
         {"property", "LocalPosition"},
         {"from", {0, 0, 0}},
         {"to", {1, 0, 0}},
         {"duration", fadeDuration},
         {"ease", "Linear"}}}}};
  WriteAsset("test/FadeUI.json", overlay.dump());
  nlohmann::json rows = nlohmann::json::array();
  // A row links the enum's number to an address, and the catalog links the address to a file:
  // EndUI leads to "test/EndUI" and on to "test/EndUI.json".
  for (const auto& [type, address] : screenAddresses) rows.push_back({{"id", static_cast<int>(type)}, {"path", address}});
  WriteAsset("Resources/GameDatas/uiconfigs.json", rows.dump());
  WriteAsset("Resources/GameDatas/levelconfigs.json", "[]");
  WriteCatalog(catalog);
}

// A fatal assertion only leaves the function it stands in, so callers wrap this in
// ASSERT_NO_FATAL_FAILURE to stop as well. The load has 20 frames to finish.
void UITest::LoadModule(GameLib::IModule& module) {
  eng::RoutineHandle loading = GameToolManager::Instance()->StartRoutine(module.Load());
  ASSERT_TRUE(RunUntil([&] { return !loading.IsRunning(); }, 20));
}

void UITest::BringUp() {
  WriteUIAssets();
  // The tables come first, since they hold the addresses of the screens that the UI module opens.
  ASSERT_NO_FATAL_FAILURE(LoadModule(*GameLib::TablesModule::Instance()));
  ASSERT_NO_FATAL_FAILURE(LoadModule(ui()));
  ASSERT_TRUE(ui().IsReady());
  ASSERT_TRUE(ui().UICanvas);
}

UI::FadeState UITest::fadeState() const { return UI::FadeManager::Instance()->FadeState(); }

// Advances the work, then runs a frame, until MoveNext reports the end. Null work, or work that
// ends in its first advance, gives 0; a release that reports work left twice gives 2. Work still
// busy after maxFrames frames fails the test but does not abort it, and maxFrames is returned.
int UITest::RunUntilDone(const eng::RoutinePtr& work, int maxFrames) {
  int frames = 0;
  while (work && work->MoveNext()) {
    if (frames == maxFrames) {
      ADD_FAILURE() << "still busy after " << maxFrames << " frames";
      break;
    }
    RunFrames(1);
    ++frames;
  }
  return frames;
}

eng::GameObject* UITest::ScreenObject(UIType type) {
  auto* screen = ui().GetUI<GameLib::UI::UIBaseAbstract>(type);
  return screen ? screen->gameObject() : nullptr;
}

void UITest::ListenToEvents() {
  using EventManageNs::EventManager;
  using GameLib::UIEvent;
  for (UIEvent event : {UIEvent::OnUILoad, UIEvent::OnUIRelease}) {
    // The event is captured by value because the listener is called long after the loop variable
    // is gone.
    EventManager::AddListener<UIEvent, UIType>(
        this, event, [event](UIType type) { Note(eng::EnumName(event) + " " + eng::EnumName(type)); });
  }
  using UI::FadeState;
  for (FadeState state : {FadeState::None, FadeState::Prepare, FadeState::FadingIn, FadeState::Black,
                          FadeState::FaddingOut, FadeState::FadeEnd}) {
    // One listener per state, so a state that is broadcast twice is noted twice.
    EventManager::AddListener<FadeState>(this, state, [state] { Note("fade " + eng::EnumName(state)); });
  }
}

}  // namespace uitest
