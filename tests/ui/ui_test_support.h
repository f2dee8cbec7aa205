#pragma once
// A headless engine with the UI module up: a temporary asset root holding a root UI asset, small probe screens and
// a fade overlay, a screen table naming them, and a main camera. Probe screens and controllers note what happens to
// them as "what@frame" in one trace, beside the UI and fade events.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/module/i_module.h"
#include "data/config/ui_type.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/scene/asset_test_fixture.h"
#include "ui/fade/fade_state.h"
#include "ui/manager/ui_manager.h"
#include "ui/screen/i_object_provider.h"
#include "ui/screen/ui_base.h"
#include "ui/screen/ui_controller.h"
#include "ui/screen/ui_main_stack_base.h"

namespace uitest {

using GameLib::UIType;
using Trace = std::vector<std::string>;

inline Trace trace;

inline void Note(const std::string& what) { trace.push_back(what + "@" + std::to_string(eng::Time::frameCount())); }

// The trace's entries, frames aside.
inline Trace WithoutFrames() {
  Trace out;
  for (const std::string& entry : trace) out.push_back(entry.substr(0, entry.find('@')));
  return out;
}

// Notes its hooks under its object's name.
template <class Base>
class Probe : public Base {
 public:
  template <class V>
  void Visit(V& v) {
    Base::Visit(v);
  }
  void OnUILoad() override { Note(this->name() + " loaded"); }
  void OnUIReleased() override { Note(this->name() + " released"); }

 protected:
  void OnDestroy() override { Note(this->name() + " destroyed"); }
};

using ProbeScreen = Probe<GameLib::UI::UIBase<>>;
using ProbeMainScreen = Probe<GameLib::UI::UIMainStackBase<>>;

// Notes every hook of the controller contract.
class NotingController : public GameLib::UIController {
 public:
  void OnUIInstansiated() override { Note("controller instantiated"); }
  void OnUIDestroied() override { Note("controller destroyed"); }
  void OnLoad() override { Note("controller made"); }
  void OnRelease() override { Note("controller released"); }
  // What SetUIRef gave, as derived controllers see it.
  GameLib::UI::UIBaseAbstract* screen() const { return ui(); }
};

class NotedControllerScreen : public Probe<GameLib::UI::UIBase<NotingController>> {};

// A screen whose load show case takes `showCaseFrames` frames.
class SlowScreen : public Probe<GameLib::UI::UIBase<NotingController>> {
 public:
  template <class V>
  void Visit(V& v) {
    Probe::Visit(v);
    v("showCaseFrames", showCaseFrames);
  }
  int showCaseFrames = 3;

 protected:
  eng::RoutinePtr LoadShowCase() override { return eng::MakeShared(Frames(showCaseFrames)); }

 private:
  static eng::Routine Frames(int count) {
    for (int i = 0; i < count; ++i) co_yield nullptr;
  }
};

// A screen that offers itself to the event bus's data providers under key 7.
class ProviderScreen : public ProbeScreen, public GameLib::UI::IObjectProviderOf<ProviderScreen> {
 public:
  std::int32_t Key() const override { return 7; }
};

// Registers the probe component types (once per process).
void RegisterProbeTypes();

class UITest : public scenetest::AssetTest {
 protected:
  void SetUp() override;

  // The screen table's address per type (each probe asset is named after its type), and the catalog: a test
  // changes them before BringUp.
  std::map<UIType, std::string> screenAddresses;
  std::map<std::string, std::string> catalog;
  // Writes the assets, the table and the catalog as they stand.
  void WriteUIAssets();
  // Runs a module's load routine to its end; fails the test when it does not get there.
  void LoadModule(GameLib::IModule& module);
  // Writes the assets, then loads the tables and the UI module.
  void BringUp();

  GameLib::UIManager& ui() { return *GameLib::UIManager::Instance(); }
  UI::FadeState fadeState() const;

  // Runs frames until the wait or runner has nothing left to do; the frames run.
  int RunUntilDone(const eng::RoutinePtr& work, int maxFrames = 200);
  // The screen object of the type, or null.
  eng::GameObject* ScreenObject(UIType type);

  // UIEvent and FadeState events, noted in the trace as "OnUILoad ChoiceUI@frame" or "fade Black@frame".
  void ListenToEvents();

  eng::GameObject* camera = nullptr;
  float fadeDuration = 0.9f;
};

}  // namespace uitest
