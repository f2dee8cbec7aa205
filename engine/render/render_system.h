#pragma once
// The drawing service of one Engine, made on first use (the first camera or renderer enabled). In the Draw stage it
// builds the frame's draw list from the enabled renderers, seen through the main camera, and hands it to the
// backend; with the null backend (the default) it does nothing at all.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/camera_view.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_backend.h"

namespace eng {

class Camera;
class Engine;
class Renderer;
class ServiceList;

class RenderSystem {
 public:
  static RenderSystem& Current();
  // Null when the current engine has none yet (or there is no engine).
  static RenderSystem* Existing();

  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // Null restores the null backend. The backend is not owned: once it is destroyed the null backend is back.
  void SetBackend(RenderBackend* backend);
  RenderBackend& backend();

  Camera* mainCamera() const;

  // Every enabled renderer's triangles, back to front, in the pixels of `viewport` as the main camera sees them;
  // empty without a main camera of valid size. Renderers are given the world box the camera sees (the list's
  // visible box) and may leave out what lies wholly outside it. A renderer that throws is logged and the others are
  // still drawn.
  void BuildDrawList(DrawList& list, PixelSize viewport) const;
  // Builds and draws the current state through the backend, whatever it is: the world, then the overlays.
  void Render();

  // Lists drawn over the world, already in screen pixels, in the order added (the UI's). Not owned: the owner
  // removes its list before destroying it.
  void AddOverlay(const DrawList& overlay);
  void RemoveOverlay(const DrawList& overlay);
  // Renders the current state and writes it as PNG; false (with the reason logged) on the null backend or when
  // writing fails.
  bool SaveScreenshot(const std::filesystem::path& file);

  const DrawList& lastDrawList() const { return list_; }
  std::size_t rendererCount() const { return renderers_.size(); }

  // Registration, driven by the components' enable and disable hooks.
  void AddRenderer(Renderer& renderer);
  void RemoveRenderer(Renderer& renderer);
  void AddCamera(Camera& camera);
  void RemoveCamera(Camera& camera);

 private:
  friend class ServiceList;
  explicit RenderSystem(Engine& engine);
  void DrawStage();

  NullRenderBackend null_;
  std::weak_ptr<RenderBackend> backend_;
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;  // creation order
  std::vector<const DrawList*> overlays_;
  DrawList list_;
};

}  // namespace eng
