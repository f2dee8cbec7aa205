/*
 * Collects the selectables that navigation may land on and chooses among them.
 * FindNavigationTargets probes each candidate with the same raycast pointers use, and records its
 * centre and drawing rank. The other functions work purely on that list: TargetOn finds the
 * current selection in it, FirstTarget gives a starting point, and NearestTarget gives the next
 * step. The pointers they return point into the caller's vector, so they are valid only while it
 * lives unchanged.
 */
#include "engine/ui/navigation_targets.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace eng {
namespace {

Vector2 ScreenCentre(const RectTransform& rect, const Canvas& canvas) {
  // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre even when the
  // rectangle is rotated.
  const std::array<Vector3, 4> corners = rect.GetWorldCorners();
  return canvas.WorldToScreen((corners[0] + corners[2]) * 0.5f);
}

// The outermost ancestor below the root canvas that draws a graphic, else the canvas itself.
const Transform* ScreenOf(const Selectable& selectable) {
  // Needs a selectable with a RectTransform, which FindNavigationTargets has already checked for
  // its targets.
  const Transform* canvas = selectable.GetComponent<RectTransform>()->rootCanvas()->transform();
  const Transform* screen = canvas;
  // Later matches overwrite earlier ones, so the outermost graphic wins. The walk starts at the
  // parent: the selectable's own graphic does not make it a screen.
  for (const Transform* at = selectable.transform()->parent(); at && at != canvas; at = at->parent()) {
    if (at->gameObject()->GetComponent<Graphic>()) screen = at;
  }
  return screen;
}

}  // namespace

std::vector<NavigationTarget> FindNavigationTargets(const EventSystem& events) {
  std::vector<NavigationTarget> targets;
  const UISystem& system = UISystem::Current();
  std::vector<const Canvas*> searched;
  std::vector<RaycastResult> hits;
  for (const GraphicRaycaster* raycaster : system.raycasters()) {
    const Canvas* canvas = raycaster->canvas();
    // Two raycasters on one canvas would otherwise list its selectables twice.
    if (!canvas || std::ranges::find(searched, canvas) != searched.end()) continue;
    searched.push_back(canvas);
    for (Selectable* selectable : canvas->gameObject()->GetComponentsInChildren<Selectable>()) {
      const RectTransform* rect = selectable->GetComponent<RectTransform>();
      if (!rect || !selectable->isActiveAndEnabled() || !selectable->IsInteractable()) continue;
      PointerEventData probe;
      probe.position = ScreenCentre(*rect, *canvas);
      events.RaycastAll(probe, hits);
      if (hits.empty() || !hits.front().interactable) continue;
      const RaycastResult& top = hits.front();
      // The top hit is often a child, such as a label on a button, so the hit is traced up to its
      // nearest select handler before comparing.
      if (ExecuteEvents::GetEventHandler<ISelectHandler>(top.gameObject.get()) != selectable->gameObject()) continue;
      const Canvas* hitCanvas = top.module ? top.module->canvas() : nullptr;
      targets.push_back({selectable,
                         probe.position,
                         {top.sortingOrder, hitCanvas ? system.DrawingIndexOf(*hitCanvas) : -1, top.depth}});
    }
  }
  return targets;
}

const NavigationTarget* TargetOn(const std::vector<NavigationTarget>& targets, const GameObject* object) {
  if (!object) return nullptr;
  const auto found = std::ranges::find_if(
      targets, [object](const NavigationTarget& target) { return target.selectable->gameObject() == object; });
  return found == targets.end() ? nullptr : &*found;
}

const NavigationTarget* FirstTarget(const std::vector<NavigationTarget>& targets) {
  if (targets.empty()) return nullptr;
  // Ranks compare element by element: {1, 0, 0} lies above {0, 5, 9}, because sorting order
  // decides before drawing index and depth.
  const NavigationTarget& topmost = *std::ranges::max_element(
      targets, [](const NavigationTarget& x, const NavigationTarget& y) { return x.drawRank < y.drawRank; });
  const Transform* screen = ScreenOf(*topmost.selectable);
  const NavigationTarget* first = nullptr;
  for (const NavigationTarget& target : targets) {
    if (!target.selectable->transform()->IsChildOf(screen)) continue;
    // Screen y grows upwards, so the larger y is the higher row. Rows match on exact equality: a
    // centre a fraction of a pixel higher comes first, however far right it is.
    const bool earlier = !first || target.centre.y > first->centre.y ||
                         (target.centre.y == first->centre.y && target.centre.x < first->centre.x);
    if (earlier) first = &target;
  }
  return first;
}

const NavigationTarget* NearestTarget(const std::vector<NavigationTarget>& targets, const NavigationTarget& from,
                                      Vector2 direction) {
  const NavigationTarget* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const NavigationTarget& target : targets) {
    if (target.selectable == from.selectable) continue;
    const Vector2 offset = target.centre - from.centre;
    const float along = Vector2::Dot(offset, direction);
    // Also drops a target whose centre coincides with the starting one.
    if (along <= 0.0f) continue;
    const float across = std::abs(offset.x * direction.y - offset.y * direction.x);
    // Going right, an offset of (100, 0) scores 100 and one of (40, 40) scores 40 + 2 * 40 = 120,
    // so the farther target in line wins. On equal scores the earlier one in the list stays.
    const float score = along + 2.0f * across;
    if (score < best) {
      best = score;
      nearest = &target;
    }
  }
  return nearest;
}

}  // namespace eng
