/*
 * Turns the tree of UI objects into one draw list each frame and answers hit tests from the
 * result. Canvases and graphics bump a version number when they come or go; when that or the
 * transform hierarchy's version has moved, the tree is flattened into a list of steps per root
 * canvas. Running those steps resolves rectangles, runs layout groups, stacks group effects and
 * draws graphics in tree order, reusing meshes whose inputs are unchanged. What a pass drew stays
 * on record, so input handled before the next layout is tested against the picture last drawn.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/navigation_input.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_transform.h"

namespace eng {
namespace {

// The map from a transform's local space to its root canvas's local space (screen pixels about the centre),
// walking up to, not through, the canvas's own transform.
WorldPlacement ToCanvas(const Transform& transform, const Transform* canvas) {
  // Each level scales, then rotates, then moves. z is carried through the climb and dropped only
  // at the end, since a tilted parent can turn it into x or y.
  const auto up = [&](Vector3 p) {
    for (const Transform* t = &transform; t && t != canvas; t = t->parent()) {
      p = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), p);
    }
    return Vector2(p.x, p.y);
  };
  // An affine map is fixed by where the origin and two unit points land. With one level at (10, 5)
  // scaled by 2, they land at (10, 5), (12, 5) and (10, 7), giving axes (2, 0) and (0, 2).
  const Vector2 origin = up(Vector3(0, 0, 0));
  return WorldPlacement{origin, up(Vector3(1, 0, 0)) - origin, up(Vector3(0, 1, 0)) - origin};
}

}  // namespace

UISystem& UISystem::Current() { return Engine::Current().Service<UISystem>(); }

UISystem* UISystem::Existing() { return Engine::HasCurrent() ? Engine::Current().FindService<UISystem>() : nullptr; }

UISystem::UISystem(Engine& engine)
    : engine_(&engine),
      glyphs_(std::make_unique<GlyphAtlas>()),
      pointers_(std::make_unique<PointerInput>(*this)),
      navigation_(std::make_unique<NavigationInput>()) {
  // The devices are brought up to date first, so the pointer pass reads this frame's state.
  InputSystem::Install(engine);
  engine.AddStageHook(Stage::Input, [this] {
    ProcessPointers();
    ProcessNavigation();
  });
  engine.AddStageHook(Stage::Layout, [this] { UpdateCanvases(); });
  engine.Service<RenderSystem>().AddOverlay(list_);
}

// Looks the render system up without creating it, and takes out the list the constructor added
// before that list dies with this object.
UISystem::~UISystem() {
  if (RenderSystem* render = engine_->FindService<RenderSystem>()) render->RemoveOverlay(list_);
}

GlyphAtlas& UISystem::glyphs() { return *glyphs_; }
PointerInput& UISystem::pointers() { return *pointers_; }
const PointerInput& UISystem::pointers() const { return *pointers_; }

void UISystem::AddCanvas(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
  MarkStructureChanged();
}

// Clears the lists at once instead of waiting for the rebuild, because hit tests and
// rootCanvases() can read them before the next pass.
void UISystem::RemoveCanvas(Canvas& canvas) {
  std::erase(canvases_, &canvas);
  std::erase(order_, &canvas);
  std::erase_if(passes_, [&](const CanvasPass& pass) { return pass.canvas == &canvas; });
  MarkStructureChanged();
}

void UISystem::AddRaycaster(GraphicRaycaster& raycaster) {
  if (std::find(raycasters_.begin(), raycasters_.end(), &raycaster) == raycasters_.end()) {
    raycasters_.push_back(&raycaster);
  }
}

void UISystem::RemoveRaycaster(GraphicRaycaster& raycaster) { std::erase(raycasters_, &raycaster); }

void UISystem::AddEventSystem(EventSystem& system) {
  if (std::find(eventSystems_.begin(), eventSystems_.end(), &system) != eventSystems_.end()) return;
  // Keeps the list sorted by instance ID whatever the enabling order: with 5 and 9 present, 7 goes
  // between them and 5 stays current, while 3 would take over.
  const auto at = std::upper_bound(eventSystems_.begin(), eventSystems_.end(), &system,
                                   [](const EventSystem* x, const EventSystem* y) {
                                     return x->GetInstanceID() < y->GetInstanceID();
                                   });
  eventSystems_.insert(at, &system);
}

void UISystem::RemoveEventSystem(EventSystem& system) { std::erase(eventSystems_, &system); }

EventSystem* UISystem::currentEventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.front(); }

// The graphic leaves the hit-test lists now; steps that still point to it are replaced by the
// rebuild that this mark forces before the next pass.
void UISystem::ForgetGraphic(Graphic& graphic) {
  for (CanvasPass& pass : passes_) std::erase(pass.drawn, &graphic);
  MarkStructureChanged();
}

void UISystem::ProcessPointers() { pointers_->Process(currentEventSystem()); }

// Read again after the pointers: one of their handlers may have removed the event system.
void UISystem::ProcessNavigation() { navigation_->Process(currentEventSystem()); }

// Flattens the root canvases into steps. Whether an object is active and which UI components it
// has enabled is tested only here, in Collect, so a change to either must mark the structure.
void UISystem::RebuildStructure() {
  order_.clear();
  for (Canvas* canvas : canvases_) {
    RectTransform* rect = canvas->rectTransform();
    if (canvas->isRootCanvas()) {
      order_.push_back(canvas);
    } else if (rect && rect->drivenBy_ == canvas) {
      rect->SetDriven(nullptr, {});
    }
  }
  std::stable_sort(order_.begin(), order_.end(), [](const Canvas* x, const Canvas* y) {
    if (x->sortingOrder != y->sortingOrder) return x->sortingOrder < y->sortingOrder;
    return x->GetInstanceID() < y->GetInstanceID();
  });
  std::vector<CanvasPass> passes;
  for (Canvas* canvas : order_) {
    CanvasPass pass;
    pass.canvas = canvas;
    // The drawn list of the last pass stays until this pass draws, for hit tests in between.
    for (CanvasPass& old : passes_) {
      if (old.canvas == canvas) pass.drawn = std::move(old.drawn);
    }
    Collect(pass, *canvas->gameObject(), nullptr);
    passes.push_back(std::move(pass));
  }
  passes_ = std::move(passes);
  builtStructure_ = structureVersion_;
  builtHierarchy_ = Transform::hierarchyVersion();
}

// Walks depth first, parents before children, so a later sibling draws over an earlier one. An
// inactive object cuts off its whole subtree. A grouped panel with one image child gives Rect,
// PushGroup, Rect, Draw, PopGroup.
void UISystem::Collect(CanvasPass& pass, GameObject& object, RectTransform* parentRect) {
  if (!object.activeInHierarchy()) return;
  RectTransform* rect = object.GetComponent<RectTransform>();
  if (rect) pass.steps.push_back(Step{Step::Kind::Rect, rect, parentRect});
  LayoutGroup* layout = object.GetComponent<LayoutGroup>();
  // Sits between this object's rectangle and its children's, so the group runs with its own size
  // resolved and the children resolve after it.
  if (layout && layout->isActiveAndEnabled()) pass.steps.push_back(Step{Step::Kind::Layout, rect, nullptr, layout});
  CanvasGroup* group = object.GetComponent<CanvasGroup>();
  const bool grouped = group && group->isActiveAndEnabled();
  if (grouped) pass.steps.push_back(Step{Step::Kind::PushGroup, rect, nullptr, nullptr, group});
  Graphic* graphic = object.GetComponent<Graphic>();
  // A graphic without a RectTransform gets no step, because RunPass dereferences the rectangle.
  if (graphic && graphic->isActiveAndEnabled() && rect) {
    pass.steps.push_back(Step{Step::Kind::Draw, rect, nullptr, nullptr, nullptr, graphic});
  }
  for (Transform* child : object.transform()->children()) Collect(pass, *child->gameObject(), rect);
  if (grouped) pass.steps.push_back(Step{Step::Kind::PopGroup});
}

void UISystem::UpdateCanvases() {
  if (builtStructure_ != structureVersion_ || builtHierarchy_ != Transform::hierarchyVersion()) RebuildStructure();
  // A glyph atlas that grew during the pass moved the glyphs of labels meshed before: those are meshed again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const std::uint64_t atlas = glyphs_->version();
    // Emptied for each attempt, or a second run would add the triangles twice.
    list_.Clear();
    for (CanvasPass& pass : passes_) RunPass(pass);
    if (glyphs_->version() == atlas) break;
  }
  glyphs_->Apply();
}

void UISystem::RunPass(CanvasPass& pass) {
  const Canvas& canvas = *pass.canvas;
  canvas.Place();
  // Resets the flag on the last pass's graphics, so that one without a Draw step any more does not
  // keep it.
  for (Graphic* graphic : pass.drawn) graphic->laidOut_ = false;
  pass.drawn.clear();
  // The bottom entry serves graphics outside any group; pops match pushes, so back() stays valid
  // throughout.
  std::vector<CanvasGroup::Effect> groups{CanvasGroup::Effect{}};
  for (const Step& step : pass.steps) {
    switch (step.kind) {
      case Step::Kind::Rect:
        if (step.rect->drivenBy_) {
          step.rect->ResolveIn(Rect());
        } else {
          step.rect->ResolveIn(step.parent ? step.parent->rect_ : Rect());
        }
        break;
      case Step::Kind::Layout:
        World::Guarded([&] { step.layout->Rebuild(false); });
        break;
      case Step::Kind::PushGroup: {
        const CanvasGroup& group = *step.group;
        // Works on a copy, so PopGroup brings back the enclosing effect for the siblings that
        // follow.
        CanvasGroup::Effect effect = group.ignoreParentGroups ? CanvasGroup::Effect{} : groups.back();
        group.ApplyTo(effect);
        groups.push_back(effect);
        break;
      }
      case Step::Kind::PopGroup:
        groups.pop_back();
        break;
      case Step::Kind::Draw:
        DrawGraphic(pass, *step.graphic, *step.rect, groups.back().alpha, groups.back().interactable,
                    groups.back().blocksRaycasts);
        break;
    }
  }
}

void UISystem::DrawGraphic(CanvasPass& pass, Graphic& graphic, const RectTransform& rect, float alpha,
                           bool interactable, bool blocks) {
  const Transform* canvasTransform = pass.canvas->transform();
  const Color tinted = graphic.color * graphic.tint_;
  // Group alpha scales only the alpha channel: 0.8 under a group at 0.5 gives 0.4.
  const Color color(tinted.r, tinted.g, tinted.b, tinted.a * alpha);
  const std::uint64_t placement = graphic.transform()->placementVersionBelow(canvasTransform);
  const int width = Screen::width();
  const int height = Screen::height();
  bool changed = false;
  World::Guarded([&] { changed = graphic.ContentChanged(rect.rect_); });
  // The mesh's inputs are compared with the values recorded at its last build; a new input to
  // FillMesh needs a check here and a record below.
  if (changed || graphic.contentDirty_ || placement != graphic.builtPlacement_ ||
      rect.rectVersion() != graphic.builtRect_ || width != graphic.builtScreenWidth_ ||
      height != graphic.builtScreenHeight_ || !color.ExactlyEquals(graphic.builtColor_)) {
    WorldPlacement toScreen = ToCanvas(*graphic.transform(), canvasTransform);
    // Moves the origin from the screen's centre to its bottom-left corner: at 1920 by 1080 the
    // canvas centre lands at (960, 540).
    toScreen.origin += Vector2(0.5f * static_cast<float>(width), 0.5f * static_cast<float>(height));
    const Rect local = rect.rect_;
    graphic.mesh_.Clear();
    World::Guarded([&] { graphic.FillMesh(graphic.mesh_, UIMeshContext{toScreen, local, color}); });
    graphic.screenQuad_ = {toScreen.Map(local.position()), toScreen.Map({local.xMin(), local.yMax()}),
                           toScreen.Map({local.xMax(), local.yMax()}), toScreen.Map({local.xMax(), local.yMin()})};
    graphic.builtPlacement_ = placement;
    graphic.builtRect_ = rect.rectVersion();
    graphic.builtScreenWidth_ = width;
    graphic.builtScreenHeight_ = height;
    graphic.builtColor_ = color;
    graphic.contentDirty_ = false;
    ++graphic.meshBuilds_;
    ++meshBuilds_;
  }
  graphic.laidOut_ = true;
  // Set on each pass even when the mesh is kept, so a change of raycastTarget or of a group takes
  // effect without a rebuild.
  graphic.hitBlocks_ = graphic.raycastTarget && blocks;
  graphic.hitInteractable_ = interactable;
  graphic.depth_ = static_cast<int>(pass.drawn.size());
  pass.drawn.push_back(&graphic);
  // Fully transparent graphics still take hits but draw nothing.
  if (color.a <= 0.0f || graphic.mesh_.indices.empty()) return;
  list_.Begin(DrawSortKey{pass.canvas->sortingOrder, graphic.depth_, graphic.GetInstanceID()}, BlendMode::Alpha,
              graphic.mesh_.texture);
  list_.AddMesh(graphic.mesh_.vertices, graphic.mesh_.indices);
}

// Walks the recorded drawing order backwards. Hits go after those already in the vector, and a
// canvas without a pass adds none.
void UISystem::RaycastCanvas(const Canvas& canvas, Vector2 screen, GraphicRaycaster* module,
                             std::vector<RaycastResult>& hits) const {
  for (const CanvasPass& pass : passes_) {
    if (pass.canvas != &canvas) continue;
    for (auto it = pass.drawn.rbegin(); it != pass.drawn.rend(); ++it) {
      Graphic* graphic = *it;
      if (!graphic->hitBlocks_ || !graphic->ContainsScreenPoint(screen)) continue;
      RaycastResult hit;
      hit.gameObject = graphic->gameObject();
      hit.graphic = graphic;
      hit.module = module;
      hit.sortingOrder = canvas.sortingOrder;
      hit.depth = graphic->depth_;
      hit.screenPosition = screen;
      hit.interactable = graphic->hitInteractable_;
      hits.push_back(std::move(hit));
    }
  }
}

int UISystem::DrawingIndexOf(const Canvas& canvas) const {
  const auto found = std::find(order_.begin(), order_.end(), &canvas);
  return found == order_.end() ? -1 : static_cast<int>(found - order_.begin());
}

}  // namespace eng
