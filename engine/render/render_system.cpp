/*
 * Keeps unowned lists of renderers, cameras and overlays and turns them into one draw list per
 * frame. The Draw stage hook calls Render, which builds the world part in screen pixels, appends
 * the overlays and hands the result to the backend. One list is refilled by each Render, so what
 * lastDrawList returns changes with the next one.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace eng {
namespace {

// Renderers may leave out what lies wholly outside the camera's view widened by this much: far more than the
// rounding of the world-to-screen transform, and than any pixel a rasteriser lights for a triangle it only grazes.
constexpr float kCullMarginPixels = 2.0f;

}  // namespace

RenderSystem& RenderSystem::Current() { return Engine::Current().Service<RenderSystem>(); }

RenderSystem* RenderSystem::Existing() {
  return Engine::HasCurrent() ? Engine::Current().FindService<RenderSystem>() : nullptr;
}

RenderSystem::RenderSystem(Engine& engine) {
  engine.AddStageHook(Stage::Draw, [this] { DrawStage(); });
}

void RenderSystem::SetBackend(RenderBackend* backend) {
  backend_ = backend ? backend->weak() : std::weak_ptr<RenderBackend>();
}

RenderBackend& RenderSystem::backend() {
  // The locked pointer only shows that the backend is alive: it shares ownership of a marker, not
  // of the backend, so the returned reference does not prolong its life.
  const std::shared_ptr<RenderBackend> set = backend_.lock();
  return set ? *set : null_;
}

Camera* RenderSystem::mainCamera() const {
  // The first flagged camera in id order wins. With ids 3, 5 and 8 where 5 and 8 are flagged, 5 is
  // chosen; with none flagged, 3 is.
  for (Camera* camera : cameras_) {
    if (camera->isMain) return camera;
  }
  return cameras_.empty() ? nullptr : cameras_.front();
}

void RenderSystem::BuildDrawList(DrawList& list, PixelSize viewport) const {
  list.Clear();
  const Camera* camera = mainCamera();
  if (!camera || !camera->hasValidSize() || viewport.width <= 0 || viewport.height <= 0) return;
  const CameraView view = camera->View(viewport);
  // Set before the renderers run, because they test their bounds against this box.
  list.SetVisibleWorld(view.VisibleWorld(kCullMarginPixels));
  // One failing renderer (a dangling reference in a subclass) costs only its own drawing.
  for (Renderer* renderer : renderers_) World::Guarded([&list, renderer] { renderer->AddTo(list); });
  list.Sort();
  // Renderers add world coordinates, so the conversion waits until they have all run. Render
  // appends overlays after this, which keeps their pixel positions untouched.
  for (DrawVertex& vertex : list.vertices()) vertex.position = view.WorldToScreen(vertex.position);
}

void RenderSystem::Render() {
  RenderBackend& output = backend();
  BuildDrawList(list_, output.outputSize());
  for (const DrawList* overlay : overlays_) list_.Append(*overlay);
  const Camera* camera = mainCamera();
  output.Draw(list_, camera ? camera->backgroundColor : Camera::DefaultBackground());
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file) {
  if (!backend().isNull()) Render();
  return backend().SaveScreenshot(file);
}

void RenderSystem::DrawStage() {
  if (backend().isNull()) return;
  Render();
}

void RenderSystem::AddRenderer(Renderer& renderer) {
  if (std::find(renderers_.begin(), renderers_.end(), &renderer) == renderers_.end()) renderers_.push_back(&renderer);
}

void RenderSystem::RemoveRenderer(Renderer& renderer) { std::erase(renderers_, &renderer); }

void RenderSystem::AddCamera(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) != cameras_.end()) return;
  // Inserting by id puts a re-enabled camera back in its old place, so mainCamera does not depend
  // on the order of enabling.
  const auto at = std::upper_bound(cameras_.begin(), cameras_.end(), &camera, [](const Camera* x, const Camera* y) {
    return x->GetInstanceID() < y->GetInstanceID();
  });
  cameras_.insert(at, &camera);
}

void RenderSystem::AddOverlay(const DrawList& overlay) {
  if (std::find(overlays_.begin(), overlays_.end(), &overlay) == overlays_.end()) overlays_.push_back(&overlay);
}

void RenderSystem::RemoveOverlay(const DrawList& overlay) { std::erase(overlays_, &overlay); }

void RenderSystem::RemoveCamera(Camera& camera) { std::erase(cameras_, &camera); }

}  // namespace eng
