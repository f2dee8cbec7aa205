#include "engine/render/render_system.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace eng {
namespace {

std::unordered_map<const Engine*, RenderSystem*>& Systems() {
  static std::unordered_map<const Engine*, RenderSystem*> systems;
  return systems;
}

}  // namespace

RenderSystem& RenderSystem::Current() {
  Engine& engine = Engine::Current();
  auto& systems = Systems();
  if (auto it = systems.find(&engine); it != systems.end()) return *it->second;
  std::shared_ptr<RenderSystem> system(new RenderSystem(engine));
  systems[&engine] = system.get();
  // The hook owns the system, so it goes when the engine drops its hooks: after the engine's objects (whose
  // destructors still unregister from it) are gone.
  engine.AddStageHook(Stage::Draw, [system] { system->DrawStage(); });
  return *system;
}

RenderSystem* RenderSystem::Existing() {
  if (!Engine::HasCurrent()) return nullptr;
  auto& systems = Systems();
  auto it = systems.find(&Engine::Current());
  return it == systems.end() ? nullptr : it->second;
}

RenderSystem::RenderSystem(Engine& engine) : engine_(&engine) {}

RenderSystem::~RenderSystem() { Systems().erase(engine_); }

void RenderSystem::ForgetBackend(const RenderBackend* backend) {
  for (auto& [engine, system] : Systems()) {
    if (system->backend_ == backend && backend != &system->null_) system->backend_ = &system->null_;
  }
}

void RenderSystem::SetBackend(RenderBackend* backend) { backend_ = backend ? backend : &null_; }

Camera* RenderSystem::mainCamera() const {
  for (Camera* camera : cameras_) {
    if (camera->isMain) return camera;
  }
  return cameras_.empty() ? nullptr : cameras_.front();
}

void RenderSystem::BuildDrawList(DrawList& list, PixelSize viewport) const {
  list.Clear();
  const Camera* camera = mainCamera();
  if (!camera || !camera->hasValidSize() || viewport.width <= 0 || viewport.height <= 0) return;
  // One failing renderer (a dangling reference in a subclass) costs only its own drawing.
  for (Renderer* renderer : renderers_) World::Guarded([&list, renderer] { renderer->AddTo(list); });
  list.Sort();
  const CameraView view = camera->View(viewport);
  for (DrawVertex& vertex : list.vertices()) vertex.position = view.WorldToScreen(vertex.position);
}

void RenderSystem::Render() {
  BuildDrawList(list_, backend_->outputSize());
  const Camera* camera = mainCamera();
  backend_->Draw(list_, camera ? camera->backgroundColor : Camera::DefaultBackground());
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file) {
  if (backend_->isNull()) return backend_->SaveScreenshot(file);
  Render();
  return backend_->SaveScreenshot(file);
}

void RenderSystem::DrawStage() {
  if (backend_->isNull()) return;
  Render();
}

void RenderSystem::AddRenderer(Renderer& renderer) {
  if (std::find(renderers_.begin(), renderers_.end(), &renderer) == renderers_.end()) renderers_.push_back(&renderer);
}

void RenderSystem::RemoveRenderer(Renderer& renderer) { std::erase(renderers_, &renderer); }

void RenderSystem::AddCamera(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) != cameras_.end()) return;
  const auto at = std::upper_bound(cameras_.begin(), cameras_.end(), &camera, [](const Camera* x, const Camera* y) {
    return x->GetInstanceID() < y->GetInstanceID();
  });
  cameras_.insert(at, &camera);
}

void RenderSystem::RemoveCamera(Camera& camera) { std::erase(cameras_, &camera); }

}  // namespace eng
