#pragma once
// The UI module. It brings up the root UI asset once and keeps it for the whole run, loads and releases the game's
// screens by UIType (at most one loaded screen per type), keeps the main screen stack of full-screen screens, owns
// one controller per UIType, and places UI elements over world objects.
//
// Work that takes time comes back as a runner that is already running, or as a wait object (a condition wait that
// holds until the work is done); a caller that must wait yields it, one that need not drops it. Asset completions
// never happen inside the call that asked for them, so a screen is at the earliest loaded in the next frame.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/module/module.h"
#include "core/sequence/sequence_runner.h"
#include "core/update/i_updateable.h"
#include "data/config/ui_configs.h"
#include "data/config/ui_type.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/type_names.h"
#include "engine/scene/asset_handle.h"
#include "ui/manager/ui_base_abstract.h"
#include "ui/manager/ui_canvas.h"
#include "ui/screen/ui_controller.h"

namespace eng {
class Camera;
class RectTransform;
class Transform;
}  // namespace eng

namespace GameLib {

class UIManager : public Module<UIManager>, public IUpdateable {
 public:
  using RunnerPtr = std::shared_ptr<Sequence::SequenceRunner>;

  // The catalog address of the root UI asset.
  static constexpr std::string_view uicanvasPath = "ui/UICanvas";

  // A screen loaded or loading.
  class UIReference {
   public:
    // The instantiation of the screen's asset, from the moment its load starts.
    eng::AssetHandle<eng::GameObject> resHandle;
    // Empty until the instance exists, and for good when the asset has no screen component.
    eng::Ref<UI::UIBaseAbstract> UIObj;
    // Set when the release starts: the load's remaining steps do nothing from then on.
    bool cancelled = false;
    std::weak_ptr<Sequence::SequenceRunner> loadRunner;
  };

  // A UI element that follows a world object every frame.
  class TraceInfo {
   public:
    TraceInfo(eng::GameObject* go, eng::RectTransform* uiObj);
    eng::Ref<eng::GameObject> go;
    eng::Ref<eng::RectTransform> uiObj;
  };

  UIManager() = default;
  UIManager(const UIManager&) = delete;
  UIManager& operator=(const UIManager&) = delete;

  // The root canvas, found when the root UI asset has been instantiated.
  eng::Ref<UI::UICanvas> UICanvas;

  eng::Camera* UICamera() const;

  // The type's row of the UI table. A contract break (std::logic_error) when the tables are not loaded, and when
  // the type has no row (the table throws).
  static const cfg::UIConfig& ConfigOf(UIType type);

  // Loads the screen under FreeParent; null when the type is loaded or loading already (nothing else happens).
  RunnerPtr LoadUI(UIType type);
  // Releases the current top of the main stack, pops it when popFront is set, loads the type under MainParent and
  // pushes it (unless the stack holds it already) once its screen has loaded.
  RunnerPtr LoadUIMainStack(UIType type, bool popFront);
  // The top of the main stack, or None when it is empty.
  UIType GetCurrentMainStack() const;

  // The loaded screen of the type when it is a T; null while it loads, when the type has no entry, or when its
  // screen is of another class.
  template <class T>
  T* GetUI(UIType uiType) const {
    const UIReference* reference = Find(uiType);
    return reference ? dynamic_cast<T*>(reference->UIObj.get()) : nullptr;
  }

  // Removes the entry, raises UIEvent::OnUIRelease, runs the screen's release process, then destroys the screen and
  // releases its asset, then calls onUIDestroied. The wait holds until all of that has happened. A type with no
  // entry calls onUIDestroied at once and gives a wait that ends at its first test. The main stack is not touched.
  eng::RoutinePtr ReleaseUI(UIType type, std::function<void()> onUIDestroied = {});
  // Removes the type from the main stack (releasing it when it is the top) and makes sure the new top is loaded.
  RunnerPtr ReleaseUIMainStack(UIType type);
  // Releases every screen, newest first, except the fade overlay, which releases itself at the end of its
  // fade-out. The main stack is left as it is.
  eng::RoutinePtr ReleaseAll();

  // The controller of the type, made on first demand (OnLoad runs then). Null, with an error logged, when the
  // type's controller exists already and is not a T.
  template <class T = UIController>
    requires std::derived_from<T, UIController> && std::default_initializable<T>
  std::shared_ptr<T> GenController(UIType type) {
    for (const std::shared_ptr<UIController>& controller : _controllers) {
      if (controller->uiType != type) continue;
      std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(controller);
      if (!typed) ReportControllerMismatch(type, *controller, eng::ShortTypeName<T>());
      return typed;
    }
    auto made = std::make_shared<T>();
    made->uiType = type;
    _controllers.push_back(made);
    made->OnLoad();
    return made;
  }

  // Instantiates the type's asset under FreeParent outside the screen table; `action` gets the object once it
  // exists. No screen process runs for it.
  eng::AssetHandle<eng::Object> ForceCreate(UIType type, std::function<void(eng::GameObject*)> action = {});

  // Places uiObject over the world object now and every frame until StopTrace; the manager takes the per-frame
  // pass while anything is traced.
  void StartTrace(eng::GameObject* go, eng::RectTransform* uiObject);
  void StopTrace(eng::RectTransform* uiObject);
  // Places uiObj once over the target's screen point (through the UI camera), in FreeParent's local coordinates.
  void TraceTarget(eng::GameObject* target, eng::RectTransform* uiObj);

  // Releases the handles of every entry and of the root asset (the objects stay), then the controllers.
  void Unload() override;
  // Places every traced element.
  void Update(float deltaTime) override;

 protected:
  // Instantiates the root UI asset; its completion finds the canvas, keeps the asset across scene loads and makes
  // the main camera the UI camera.
  eng::RoutinePtr Load() override;

 private:
  RunnerPtr InstansiateUI(UIType type, eng::Transform* parent);
  UIReference* Find(UIType type) const;
  // Removes and returns the entry, or null.
  std::shared_ptr<UIReference> Take(UIType type);
  void OnCanvasInstantiated(eng::GameObject* root);
  static void ReportControllerMismatch(UIType type, const UIController& found, const std::string& wanted);

  std::vector<std::shared_ptr<UIController>> _controllers;
  // In the order the loads started.
  std::vector<std::pair<UIType, std::shared_ptr<UIReference>>> uiRefences;
  eng::AssetHandle<eng::GameObject> canvasHandle;
  std::vector<UIType> mainUIStack;  // top = last
  std::vector<TraceInfo> traceInfos;
};

}  // namespace GameLib
