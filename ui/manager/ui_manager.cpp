/*
 * Takes screens through an asset load, an init step and a load process, and later through a
 * release that ends in their destruction. uiRefences holds a type's entry from the start of its
 * load until its release begins: InstansiateUI adds it and Take removes it. mainUIStack is a
 * separate list of types, so a type can stay on the stack while its screen is not loaded. Load
 * must have completed before anything goes under a canvas layer, because the layers are reached
 * through UICanvas.
 */
#include "ui/manager/ui_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/event/event_manager.h"
#include "core/sequence/sequence_manager.h"
#include "core/update/update_manager.h"
#include "data/config/tables_module.h"
#include "engine/render/camera.h"
#include "engine/scene/asset_loader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "ui/manager/ui_event.h"
#include "util/extensions.h"

namespace GameLib {
namespace {

using Sequence::SequenceManager;
using Sequence::SequenceRunner;

// The wait of every release that has nothing to wait for.
bool AlwaysDone() { return true; }

// The condition shares ownership of the runner, so the runner lives at least as long as the wait
// that polls it.
eng::RoutinePtr WaitUntilEmpty(const std::shared_ptr<SequenceRunner>& runner) {
  return std::make_shared<eng::ConditionWait>([runner] { return !runner->IsBusy(); });
}

void DestroyScreen(const UIManager::UIReference& reference) {
  // UIObj is empty when the release came before the init step or the asset has no screen
  // component; the instance is then taken from the handle, which is why the handle is released
  // last.
  eng::GameObject* object = reference.UIObj ? reference.UIObj->gameObject() : reference.resHandle.Result();
  if (object) eng::Destroy(object);
  eng::AssetLoader::Release(reference.resHandle);
}

}  // namespace

eng::Camera* UIManager::UICamera() const { return UICanvas->UICamera(); }

const cfg::UIConfig& UIManager::ConfigOf(UIType type) {
  const cfg::Tables* tables = TablesModule::Tables();
  if (!tables) throw std::logic_error("the config tables are not loaded");
  return tables->UIConfigs().Get(type);
}

eng::RoutinePtr UIManager::Load() {
  canvasHandle = eng::AssetLoader::InstantiateAsync(std::string(uicanvasPath));
  canvasHandle.Completed(
      [this](const eng::AssetHandle<eng::GameObject>& handle) { OnCanvasInstantiated(handle.Result()); });
  return canvasHandle;
}

void UIManager::OnCanvasInstantiated(eng::GameObject* root) {
  // A root asset that failed to instantiate has been reported by the loader.
  if (!root) return;
  UICanvas = root->GetComponentInChildren<UI::UICanvas>();
  eng::DontDestroyOnLoad(root);
  if (!UICanvas) {
    eng::Log::ErrorF("the root UI asset '{}' has no UICanvas", uicanvasPath);
    return;
  }
  // The root asset cannot reference the scene's camera, so the UI camera is the main camera of the moment.
  UICanvas->SetUICamera(eng::Camera::main());
}

void UIManager::Unload() {
  for (const auto& entry : uiRefences) eng::AssetLoader::Release(entry.second->resHandle);
  eng::AssetLoader::Release(canvasHandle);
  // Each controller hears OnRelease before the list drops its pointer; one that is also held
  // elsewhere outlives the list.
  for (const std::shared_ptr<UIController>& controller : _controllers) controller->OnRelease();
  _controllers.clear();
  Module<UIManager>::Unload();
}

UIManager::TraceInfo::TraceInfo(eng::GameObject* go, eng::RectTransform* uiObj) : go(go), uiObj(uiObj) {}

// The element is placed at once rather than at the next update. The manager subscribes only when
// the list grows to one entry, and StopTrace unsubscribes when it empties. Tracing one element
// twice makes two entries, and each StopTrace call removes one.
void UIManager::StartTrace(eng::GameObject* go, eng::RectTransform* uiObject) {
  traceInfos.emplace_back(go, uiObject);
  TraceTarget(go, uiObject);
  if (traceInfos.size() == 1) UpdateManager::Instance()->AddUpdate(this);
}

void UIManager::StopTrace(eng::RectTransform* uiObject) {
  const eng::Ref<eng::RectTransform> stopped(uiObject);
  const auto found = std::find_if(traceInfos.begin(), traceInfos.end(),
                                  [&](const TraceInfo& info) { return info.uiObj == stopped; });
  if (found == traceInfos.end()) return;
  traceInfos.erase(found);
  if (traceInfos.empty()) UpdateManager::Instance()->RemoveUpdate(this);
}

void UIManager::Update(float deltaTime) {
  (void)deltaTime;
  // By index: a placement may start or stop tracing.
  for (std::size_t i = 0; i < traceInfos.size(); ++i) {
    // Copied, because a change to traceInfos during the placement could move or erase the entry a
    // reference points to.
    const TraceInfo info = traceInfos[i];
    TraceTarget(info.go.get(), info.uiObj.get());
  }
}

void UIManager::TraceTarget(eng::GameObject* target, eng::RectTransform* uiObj) {
  if (!target || !uiObj) {
    eng::Log::Error("跟踪UI出现空引用");
    return;
  }
  eng::Camera* camera = UICamera();
  const eng::Vector2 screen = eng::RectTransformUtility::WorldToScreenPoint(camera, target->transform()->position());
  eng::Vector2 local;
  // The point is in FreeParent's local space, so the element lands over the target only if its own
  // parent shares that space.
  eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*UICanvas->FreeParent(), screen, camera, local);
  uiObj->SetLocalPosition(eng::Vector3(local.x, local.y, 0.0f));
}

UIManager::RunnerPtr UIManager::LoadUI(UIType type) {
  return InstansiateUI(type, UICanvas->FreeParent()->transform());
}

// Queues the load as steps: the instantiation, InitController, the load process, then the event.
// The entry is added within this call, so a second request for the type gets null even while the
// first is loading. ConfigOf may throw, but it does so before the entry is added.
UIManager::RunnerPtr UIManager::InstansiateUI(UIType type, eng::Transform* parent) {
  if (Find(type)) return nullptr;
  auto reference = std::make_shared<UIReference>();
  reference->resHandle = eng::AssetLoader::InstantiateAsync(ConfigOf(type).Path, parent);
  RunnerPtr runner = SequenceManager::Sequence(eng::RoutinePtr(reference->resHandle));
  runner->Add([reference, type] {
    if (reference->cancelled) return;
    eng::GameObject* object = reference->resHandle.Result();
    UI::UIBaseAbstract* screen = object ? object->GetComponent<UI::UIBaseAbstract>() : nullptr;
    if (!screen) {
      // The entry stays in the table with an empty UIObj, so the type still counts as loaded until
      // it is released; the later steps test UIObj and do nothing.
      eng::Log::ErrorF("no ui obj:{0}", eng::EnumName(type));
      return;
    }
    reference->UIObj = screen;
    screen->InitController();
  });
  runner->Add([reference]() -> eng::RoutinePtr {
    UI::UIBaseAbstract* screen = reference->cancelled ? nullptr : reference->UIObj.get();
    return screen ? screen->LoadProcess() : nullptr;
  });
  runner->Add([this, reference, type] {
    if (reference->cancelled || !reference->UIObj) return;
    EventManageNs::EventManager::TriggerEvent(this, UIEvent::OnUILoad, type);
  });
  // Held weakly: the runner's steps own the reference, so a strong pointer back would keep both
  // alive in a cycle.
  reference->loadRunner = runner;
  uiRefences.emplace_back(type, reference);
  return runner;
}

// The steps read the stack when they run, not when they are queued. With popFront, loading C on
// [A, B] ends as [A, C]; without it, as [A, B, C], where B is released but can be loaded again
// when C leaves.
UIManager::RunnerPtr UIManager::LoadUIMainStack(UIType type, bool popFront) {
  RunnerPtr runner = SequenceManager::Sequence([this]() -> eng::RoutinePtr { return ReleaseUI(GetCurrentMainStack()); });
  runner->Add([this, popFront] {
    if (popFront && !mainUIStack.empty()) mainUIStack.pop_back();
  });
  runner->Add([this, type]() -> eng::RoutinePtr { return InstansiateUI(type, UICanvas->MainParent()->transform()); });
  runner->Add([this, type] { Extensions::AddIfNotExist(mainUIStack, type); });
  return runner;
}

UIType UIManager::GetCurrentMainStack() const { return mainUIStack.empty() ? UIType::None : mainUIStack.back(); }

eng::RoutinePtr UIManager::ReleaseUI(UIType type, std::function<void()> onUIDestroied) {
  // Taking the entry out first lets the same type be loaded again while this release is still
  // running; the steps below keep the reference alive by capturing it.
  const std::shared_ptr<UIReference> reference = Take(type);
  if (!reference) {
    if (onUIDestroied) onUIDestroied();
    return std::make_shared<eng::ConditionWait>(AlwaysDone);
  }
  // A load still under way goes no further: it never reaches a screen or controller this release is clearing.
  reference->cancelled = true;
  if (RunnerPtr loading = reference->loadRunner.lock()) loading->Stop();
  EventManageNs::EventManager::TriggerEvent(this, UIEvent::OnUIRelease, type);

  eng::RoutinePtr first;
  if (UI::UIBaseAbstract* screen = reference->UIObj.get()) {
    first = screen->ReleaseProcess();
  } else if (!reference->resHandle.IsDone()) {
    // The instance is still coming: it is destroyed as soon as it exists.
    first = reference->resHandle;
  }
  RunnerPtr runner = SequenceManager::Sequence(first);
  runner->Add([reference] { DestroyScreen(*reference); });
  if (onUIDestroied) runner->Add(Sequence::StepCallback(std::move(onUIDestroied)));
  return WaitUntilEmpty(runner);
}

// Only the top is released here; a type further down just leaves the stack. The new top is then
// requested in either case, which does nothing if it already has an entry. An unknown type leaves
// the stack as it is, but the top is still requested.
UIManager::RunnerPtr UIManager::ReleaseUIMainStack(UIType type) {
  auto runner = std::make_shared<SequenceRunner>();
  const auto found = std::find(mainUIStack.begin(), mainUIStack.end(), type);
  if (found != mainUIStack.end()) {
    // Tested before the erase, which invalidates the iterator.
    if (found + 1 == mainUIStack.end()) runner->Add(ReleaseUI(type));
    mainUIStack.erase(found);
  }
  if (!mainUIStack.empty()) {
    const UIType top = mainUIStack.back();
    // No parent: this screen goes to the scene root rather than under MainParent.
    runner->Add([this, top]() -> eng::RoutinePtr { return InstansiateUI(top, nullptr); });
  }
  runner->Start();
  return runner;
}

eng::RoutinePtr UIManager::ReleaseAll() {
  std::vector<UIType> snapshot;
  // ReleaseUI erases from uiRefences, so the loop walks a copy of the types.
  for (const auto& entry : uiRefences) snapshot.push_back(entry.first);
  auto runner = std::make_shared<SequenceRunner>();
  for (auto type = snapshot.rbegin(); type != snapshot.rend(); ++type) {
    // The fade overlay releases itself when its fade-out ends; releasing it mid-fade would strand the fade state.
    if (*type == UIType::FadeUI) continue;
    // ReleaseUI is called right here, so the entries are gone and the release events raised before
    // this method returns; the runner only waits for the releases one after another.
    runner->Add(ReleaseUI(*type));
  }
  runner->Start();
  return WaitUntilEmpty(runner);
}

// No entry is made, so a type can be created several times over, and neither ReleaseUI, ReleaseAll
// nor Unload reaches these objects; the returned handle is the caller's hold on the instantiation.
eng::AssetHandle<eng::Object> UIManager::ForceCreate(UIType type, std::function<void(eng::GameObject*)> action) {
  eng::AssetHandle<eng::GameObject> handle =
      eng::AssetLoader::InstantiateAsync(ConfigOf(type).Path, UICanvas->FreeParent()->transform());
  if (action) {
    handle.Completed([action = std::move(action)](const eng::AssetHandle<eng::GameObject>& done) {
      // A failed instantiation has been reported by the loader and creates nothing to hand over.
      if (eng::GameObject* object = done.Result()) action(object);
    });
  }
  return eng::AssetHandle<eng::Object>(handle.operation());
}

UIManager::UIReference* UIManager::Find(UIType type) const {
  const auto found =
      std::find_if(uiRefences.begin(), uiRefences.end(), [type](const auto& entry) { return entry.first == type; });
  return found == uiRefences.end() ? nullptr : found->second.get();
}

std::shared_ptr<UIManager::UIReference> UIManager::Take(UIType type) {
  const auto found =
      std::find_if(uiRefences.begin(), uiRefences.end(), [type](const auto& entry) { return entry.first == type; });
  if (found == uiRefences.end()) return nullptr;
  // Copied before the erase, which destroys the table's own pointer.
  std::shared_ptr<UIReference> reference = found->second;
  uiRefences.erase(found);
  return reference;
}

void UIManager::ReportControllerMismatch(UIType type, const UIController& found, const std::string& wanted) {
  eng::Log::ErrorF("the controller of {0} is a {1}, not a {2}", eng::EnumName(type),
                   eng::ShortTypeName(typeid(found)), wanted);
}

}  // namespace GameLib
