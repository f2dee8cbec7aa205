#pragma once
// The UI service of one Engine, made on first use (the first UI component enabled): it lists
// the canvases, raycasters and event systems, keeps the pointers' state and the glyph atlas, and runs the UI's
// two frame passes.
//
// - Input stage, right after the input system's update: pointer and selection events (PointerInput), then
//   keyboard and gamepad navigation (NavigationInput), against the layout of the previous frame.
// - Layout stage, right before drawing: every root canvas is placed on the screen, its rectangles and layout
//   groups are resolved parents first, and the UI's draw list is rebuilt from the graphics' kept meshes in drawing
//   order (a mesh is rebuilt only when its graphic changed). The list is built whatever the render backend; the
//   render system draws it over the world in screen pixels.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/render/draw_list.h"
#include "engine/ui/event_data.h"

namespace eng {

class Canvas;
class CanvasGroup;
class Engine;
class EventSystem;
class GlyphAtlas;
class Graphic;
class GraphicRaycaster;
class LayoutGroup;
class NavigationInput;
class PointerInput;
class RectTransform;
class ServiceList;

class UISystem {
 public:
  static UISystem& Current();
  // Null when the current engine has none yet (or there is no engine).
  static UISystem* Existing();

  ~UISystem();
  UISystem(const UISystem&) = delete;
  UISystem& operator=(const UISystem&) = delete;

  // The layout pass and the draw list (what the Layout stage runs).
  void UpdateCanvases();
  // Pointer and selection events from the devices, then keyboard and gamepad navigation (what the Input stage runs).
  void ProcessPointers();
  void ProcessNavigation();

  // The UI's triangles in screen pixels, as the last pass built them, canvases in drawing order.
  const DrawList& drawList() const { return list_; }
  // Root canvases in drawing order (bottom first), as of the last pass.
  const std::vector<Canvas*>& rootCanvases() const { return order_; }

  GlyphAtlas& glyphs();
  PointerInput& pointers();
  const PointerInput& pointers() const;

  // Appends the raycast-target graphics of the root canvas `canvas` under the screen point, topmost first, as the
  // last pass drew them, as hits of `module`.
  void RaycastCanvas(const Canvas& canvas, Vector2 screen, GraphicRaycaster* module,
                     std::vector<RaycastResult>& hits) const;
  // The root canvas's place in the drawing order (higher is drawn later); -1 when it is not a root canvas.
  int DrawingIndexOf(const Canvas& canvas) const;

  // Graphic meshes rebuilt since the engine started (unchanged graphics are copied, not rebuilt).
  std::uint64_t meshBuilds() const { return meshBuilds_; }

  // Registration, driven by the components' enable and disable hooks.
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  void AddRaycaster(GraphicRaycaster& raycaster);
  void RemoveRaycaster(GraphicRaycaster& raycaster);
  const std::vector<GraphicRaycaster*>& raycasters() const { return raycasters_; }
  void AddEventSystem(EventSystem& system);
  void RemoveEventSystem(EventSystem& system);
  // The first enabled event system, in creation order.
  EventSystem* currentEventSystem() const;
  // A UI object was enabled, disabled or destroyed: the canvases' drawing order is worked out again.
  void MarkStructureChanged() { ++structureVersion_; }
  std::uint64_t structureVersion() const { return structureVersion_; }
  void ForgetGraphic(Graphic& graphic);

 private:
  friend class ServiceList;
  explicit UISystem(Engine& engine);

  // One step of a root canvas's pass, in hierarchy order.
  struct Step {
    enum class Kind { Rect, Layout, PushGroup, PopGroup, Draw } kind;
    RectTransform* rect = nullptr;
    RectTransform* parent = nullptr;  // for Rect
    LayoutGroup* layout = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
  };
  struct CanvasPass {
    Canvas* canvas = nullptr;
    std::vector<Step> steps;
    std::vector<Graphic*> drawn;  // drawing order of the last pass
  };

  void RebuildStructure();
  void Collect(CanvasPass& pass, GameObject& object, RectTransform* parentRect);
  void RunPass(CanvasPass& pass);
  void DrawGraphic(CanvasPass& pass, Graphic& graphic, const RectTransform& rect, float alpha, bool interactable,
                   bool blocks);

  Engine* engine_;
  std::vector<Canvas*> canvases_;  // enabled, creation order
  std::vector<Canvas*> order_;     // root canvases in drawing order
  std::vector<CanvasPass> passes_;
  std::vector<GraphicRaycaster*> raycasters_;
  std::vector<EventSystem*> eventSystems_;
  std::uint64_t structureVersion_ = 1;
  std::uint64_t builtStructure_ = 0;
  std::uint64_t builtHierarchy_ = 0;
  std::uint64_t meshBuilds_ = 0;
  DrawList list_;
  std::unique_ptr<GlyphAtlas> glyphs_;
  std::unique_ptr<PointerInput> pointers_;
  std::unique_ptr<NavigationInput> navigation_;
};

}  // namespace eng
