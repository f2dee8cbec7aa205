// The lumenfold executable: opens the window, loads the start scene and runs frames until the window closes.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>

#include "app/autopilot.h"
#include "core/event/event_manager.h"
#include "data/config/ui_type.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/platform/window.h"
#include "engine/render/render_system.h"
#include "engine/scene/asset_error.h"
#include "engine/scene/scene_loader.h"
#include "ui/manager/ui_event.h"

namespace lumenfold {
void RegisterGameTypes();
}

namespace {

// "--autoplay <runs folder>": the game plays itself (see Autopilot) with a fixed frame time, so each level's run
// replays as it was recorded. Used by scripts/kill-test.
std::optional<std::filesystem::path> AutoplayRuns(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) == "--autoplay") return std::filesystem::path(argv[i + 1]);
  }
  return std::nullopt;
}

// "--quit-at-start-menu": the process ends in the frame in which the start menu's screen is loaded (the UI manager's
// OnUILoad event for it, raised after the screen's own OnUILoad), before that frame is presented, so the time of the
// whole process is the boot's. Used by the boot benchmark.
bool QuitAtStartMenu(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--quit-at-start-menu") return true;
  }
  return false;
}

// Set once the start menu's screen has loaded; the listener stays for the process's life.
bool& StartMenuLoaded() {
  static bool loaded = [] {
    static int subscriber = 0;
    EventManageNs::EventManager::AddListener<GameLib::UIEvent, GameLib::UIType>(
        &subscriber, GameLib::UIEvent::OnUILoad, [](GameLib::UIType type) {
          if (type == GameLib::UIType::StartMenuUI) StartMenuLoaded() = true;
        });
    return false;
  }();
  return loaded;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::optional<std::filesystem::path> autoplayRuns = AutoplayRuns(argc, argv);
    const bool quitAtStartMenu = QuitAtStartMenu(argc, argv);
    lumenfold::RegisterGameTypes();
    eng::Engine engine;
    // Opened while the engine runs: the window sets the engine's screen size.
    eng::Window window("Lumenfold", 1280, 720);
    // Device events go first in the input stage, ahead of anything that reads them.
    eng::InputSystem::Install(engine);
    eng::RenderSystem::Current().SetBackend(&window.renderBackend());
    // Sound only in the real window, its device opened by the first sound; without one the null backend plays
    // (logged).
    eng::AudioSystem::Current().OpenDevice();
    if (quitAtStartMenu) StartMenuLoaded();  // listens from here on
    try {
      eng::SceneLoader::LoadStartScene();
    } catch (const eng::AssetError& e) {
      // A broken start scene is reported; the loop still runs so the window can be closed normally.
      eng::Log::Error(e.what());
    }
    std::unique_ptr<lumenfold::Autopilot> autopilot;
    if (autoplayRuns) autopilot = std::make_unique<lumenfold::Autopilot>(*autoplayRuns);
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!engine.quitRequested()) {
      if (!window.PumpEvents()) break;
      const Uint64 now = SDL_GetPerformanceCounter();
      // A long stall (a dragged window, a debugger) must not turn into a burst of physics steps.
      const double elapsed = static_cast<double>(now - last) / frequency;
      last = now;
      if (autopilot) {
        autopilot->Act(engine.world());
        engine.Step(0.02f);
      } else {
        engine.Step(static_cast<float>(elapsed > 0.1 ? 0.1 : elapsed));
      }
      if (quitAtStartMenu && StartMenuLoaded()) {
        // The measure ends here, not after the teardown: closing the audio device alone waits up to 46 ms for
        // SDL's audio thread to wake.
        std::fflush(nullptr);
        std::_Exit(0);
      }
      window.Present();
    }
  } catch (const std::exception& e) {
    eng::Log::Error(e.what());
    return 1;
  }
  SDL_Quit();
  return 0;
}
